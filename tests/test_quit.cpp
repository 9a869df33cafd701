// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the game window and "Quitter" both end the program: the event loop the program runs in
// returns at once with 0, even while another window of the program is still open and while the
// dice spin, and every window goes. Each named sequence that ends the program is played with every
// step before the end checked, as in the sequence test.

#include "support/namedsequences.h"

#include <QTest>

class QuitTest : public QObject {
    Q_OBJECT

private slots:
    void endsTheProgram_data() { addSequenceRows(true); }
    void endsTheProgram() { playSequenceRow(); }
};

QTEST_MAIN(QuitTest)
#include "test_quit.moc"
