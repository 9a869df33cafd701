// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// How the program's windows come and go, which differs in a web page.

// Shows a top-level window at its size, in front. (QWidget::show() would open it full screen in
// a web page.) In a web page, where no window manager places windows, a window that was not shown
// opens in the middle of the box the page keeps for the game.
void showTopLevel(QWidget* window);

// Ends the program with a status. On the desktop the event loop returns and main destroys every
// window. In a web page the event loop never returns to main: the windows leave the page at once,
// and the page, told that the program ended, offers to start it again.
void endProgram(int status);
