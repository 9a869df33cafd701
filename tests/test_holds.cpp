// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holding dice between rolls.

#include "support/boarddriver.h"
#include "support/namedsequences.h"
#include "widgets/intervaltimer.h"

#include <QTest>

class HoldsTest : public QObject {
    Q_OBJECT

private slots:
    // Each turn below is checked step by step against the model of the game, which knows which
    // dice a hold keeps and when the holds can change.
    void heldDieKeepsItsFace() {
        playSteps(u"roll, roll [2 3 4 5 6], hold 1, hold 4, roll, tick 0 [1], tick 2 [1], "
                  u"tick 3 [1], roll");
    }

    void releasedDieSpinsAgain() {
        playSteps(u"roll, roll [2 3 4 5 6], hold 2, hold 2, roll, tick 2 [1]");
    }

    void holdsCarryOverWithinTurn() {
        playSteps(u"roll, roll [6 5 4 3 2], hold 0, roll, tick 1 [1], tick 2 [1], tick 3 [1], "
                  u"tick 4 [1], roll, roll, tick 0, tick 1 [2], tick 2 [2], tick 3 [2], "
                  u"tick 4 [2], roll");
    }

    // The roll counts though no die spins, and throws nothing.
    void allHeldStillCountsTheRoll() {
        playSteps(u"roll, roll [1 2 3 4 5], hold 0, hold 1, hold 2, hold 3, hold 4, roll, tick 0, "
                  u"tick 1, tick 2, tick 3, tick 4, roll");
    }

    // A hold box ticked or cleared by the program, not the player, still starts or stops its timer.
    void programChangeRunsTheHandler() {
        BoardDriver board;
        board.roll({1, 2, 3, 4, 5});
        board.hold(3)->setChecked(true);
        QVERIFY(!board.timer(3)->isEnabled());
        board.hold(3)->setChecked(false);
        QVERIFY(board.timer(3)->isEnabled());
    }

    void greyStateLeavesTimerAlone() {
        BoardDriver board;
        board.roll({1, 2, 3, 4, 5});
        board.clickHold(0);
        board.hold(0)->setTristate(true);
        board.hold(0)->setCheckState(Qt::PartiallyChecked);
        QVERIFY(!board.timer(0)->isEnabled());
    }

    void holdsCannotChangeWhileSpinning() {
        playSteps(u"roll, roll [1 2 3 4 5], roll, hold 1, tick 1 [6], roll");
    }

    void holdAfterThirdRollHasNoEffect() {
        playSteps(u"roll, roll [1 2 3 4 5], roll, roll, roll, roll, hold 2, roll, tick 2");
    }
};

QTEST_MAIN(HoldsTest)
#include "test_holds.moc"
