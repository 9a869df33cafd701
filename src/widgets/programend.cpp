// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programend.h"

#include <QApplication>
#include <QWidget>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

void endProgram(int status) {
#ifdef Q_OS_WASM
    // Hidden first so the windows leave the page, since the forced exit never comes back to
    // destroy them.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    emscripten_force_exit(status);
#else
    // Returns at once; main's exec() then returns this status.
    QCoreApplication::exit(status);
#endif
}
