// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scoring a box through the real board: the score goes into the box's own label and into the
// totals, the box is used up, and the board returns to the start of a turn, leaving dice that
// still spin spinning.

#include "support/boarddriver.h"
#include "support/namedsequences.h"
#include "support/rulebook.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Dice)

class CommitTest : public QObject {
    Q_OBJECT

private slots:
    void eachBoxScoresTheDiceShown_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<Dice>("dice");
        QTest::addColumn<int>("score");
        // Every example of the rule book with five thrown dice, for each box it is about.
        const auto& sheet = BoardDriver::sheetBoxes();
        for (const auto& [boxes, dice, scores] : rulebook::examples()) {
            if (std::count(dice.begin(), dice.end(), 0) != 0)
                continue;
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                const auto box = std::find_if(sheet.begin(), sheet.end(),
                                              [&](const auto& b) { return boxes[i] == b.caption; });
                QTest::addRow("%s %d,%d,%d,%d,%d", box->button, dice[0], dice[1], dice[2], dice[3],
                              dice[4])
                    << static_cast<int>(box - sheet.begin()) << dice << scores[i];
            }
        }
    }

    // The first commit of the program takes the example's score. The model of the game checks the
    // rest: the totals, the board back at the start of a turn, no other box touched.
    void eachBoxScoresTheDiceShown() {
        QFETCH(int, box);
        QFETCH(Dice, dice);
        QFETCH(int, score);
        QCOMPARE(playSteps(turnSteps(BoardDriver::sheetBoxes()[box].button, dice)).scores[box],
                 score);
    }

    // The turns from here on are checked step by step against the model of the game. Holds are
    // released and closed, and a die that was held spins again on the next "go!".
    void commitEndsTheTurn_data() {
        QTest::addColumn<QString>("steps");
        QTest::newRow("after roll 1, nothing held")
            << "roll, roll [1 2 3 4 5], box chance, roll, tick 0 [6]";
        QTest::newRow("after roll 2, dice 0 and 3 held")
            << "roll, roll [1 2 3 4 5], roll, roll, hold 0, hold 3, box chance, roll, tick 0 [6], "
               "tick 3 [6]";
        QTest::newRow("after roll 3, all held")
            << "roll, roll [1 2 3 4 5], roll, roll, roll, roll, hold 0, hold 1, hold 2, hold 3, "
               "hold 4, box chance, roll, tick 4 [6]";
    }

    void commitEndsTheTurn() { playSequenceRow(); }

    // The totals follow each commit, upper and lower boxes, scores of 0 among them.
    void totalsAfterEachCommit() {
        const BoardState end =
            playSteps(turnSteps("chance", {1, 2, 3, 4, 5}) + turnSteps("un", {1, 1, 2, 2, 3}) +
                      turnSteps("kazoumi", {2, 2, 2, 2, 3}) + turnSteps("six", {6, 6, 6, 6, 6}) +
                      turnSteps("par3", {2, 3, 3, 3, 5}) + turnSteps("full", {1, 1, 2, 2, 3}) +
                      turnSteps("cinq", {5, 5, 5, 5, 1}) + turnSteps("suit5", {2, 3, 4, 5, 6}));
        QCOMPARE(end.subtotalText, QStringLiteral("52"));
        QCOMPARE(end.totalText, QStringLiteral("123"));
        QVERIFY(!end.bonus);
    }

    // The box scores the faces shown at that instant; the dice go on spinning (the ones that were
    // held too), and the next "stop" is the first roll of the next turn.
    void commitWhileTheDiceSpin_data() {
        QTest::addColumn<QString>("steps");
        QTest::newRow("while roll 2 spins")
            << "roll, roll [6 6 1 2 3], hold 0, hold 1, roll, tick 2 [2], tick 3 [3], tick 4 [4], "
               "tick 2 [5], tick 3 [5], tick 4 [5], box full, tick 0 [1], tick 1 [1], tick 2 [1], "
               "tick 3 [1], tick 4 [1], roll";
        QTest::newRow("while roll 3 spins")
            << "roll, roll [6 6 1 2 3], hold 0, hold 1, roll, tick 2 [4], tick 3 [4], tick 4 [4], "
               "roll, roll, tick 2 [5], tick 3 [5], tick 4 [5], box full, tick 0 [2], roll";
    }

    void commitWhileTheDiceSpin() { playSequenceRow(); }
};

QTEST_MAIN(CommitTest)
#include "test_commit.moc"
