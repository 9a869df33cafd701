// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: a minimal Qt Widgets program. Without arguments it shows
// one fixed-size window with a menu bar and a button; with --dice it also spins five pictures
// while its button is down, the way the game spins its dice (always in a web page, which passes
// no arguments).

#include "floorwindow.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
#ifdef Q_OS_WASM
    const bool withDice = true;
#else
    const bool withDice = argc > 1 && std::strcmp(argv[1], "--dice") == 0;
#endif
    FloorWindow window(withDice);
    // As the game shows its board: show() would open it full screen in a web page.
    window.setVisible(true);
    return app.exec();
}
