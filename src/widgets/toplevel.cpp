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
    const bool opening = !window->isVisible();
    [[maybe_unused]] const bool fromAnother = QApplication::activeWindow() != nullptr;
    window->setVisible(true);
#ifdef Q_OS_WASM
    // Once shown, the frame (the title bar Qt draws) is known and counted in.
    if (opening && window->screen())
        window->move(window->pos() + window->screen()->availableGeometry().center() -
                     window->frameGeometry().center());
    window->raise();
    window->activateWindow();
#else
    // A window opened from another takes the focus from it, and one already open comes to the
    // front. The first window is left for the desktop to bring forward: under Wine, a board that
    // made itself the foreground window as it appeared took none of the clicks given to it.
    if (!opening || fromAnother) {
        window->raise();
        window->activateWindow();
    }
#endif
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
