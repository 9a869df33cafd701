// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toplevel.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

void showTopLevel(QWidget* window) {
#ifdef Q_OS_WASM
    const bool opening = !window->isVisible();
#endif
    window->setVisible(true);
#ifdef Q_OS_WASM
    // Once shown, the frame (the title bar Qt draws) is known and counted in.
    if (opening && window->screen())
        window->move(window->pos() + window->screen()->availableGeometry().center() -
                     window->frameGeometry().center());
#endif
    window->raise();
    window->activateWindow();
}

void endProgram(int status) {
#ifdef Q_OS_WASM
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    emscripten_force_exit(status);
#else
    QCoreApplication::exit(status);
#endif
}
