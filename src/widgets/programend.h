// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ending the program with a status. On the desktop the event loop returns and main destroys every
// window. In a web page the event loop never returns to main: the windows leave the page at once,
// and the page, told that the program ended, offers to start it again.
void endProgram(int status);
