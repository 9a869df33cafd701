// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played through the board, every step checked against the model of the game:
// thirteen turns with holds and rerolls, the upper bonus, what "Reset" leaves at any point of a
// turn, and the board once every box is used.

#include "support/boarddriver.h"
#include "support/namedsequences.h"

#include <QTest>

class WholeGameTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGame_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<QString>("total");
        QTest::newRow("63 with the last box") << bonusWithTheLastBox() << true << "291";
        QTest::newRow("62 earns nothing") << upperBoxes(true) + lowerBoxes193() << false << "255";
        // 30 + 20 + 8 + 6 = 64 with the fourth upper box (the sixth turn); then 4 + 5 more.
        QTest::newRow("bonus once, with the fourth upper box")
            << turnSteps("six", {6, 6, 6, 6, 6}) + turnSteps("chance", {3, 3, 4, 4, 5}) +
                   turnSteps("cinq", {5, 5, 5, 5, 1}) + turnSteps("quatre", {4, 4, 1, 2, 3}) +
                   turnSteps("kazoumi", {1, 2, 3, 4, 5}) + turnSteps("trois", {3, 3, 1, 2, 4}) +
                   turnSteps("deux", {2, 2, 1, 3, 4}) + turnSteps("par3", {1, 1, 2, 3, 4}) +
                   turnSteps("un", {1, 1, 1, 1, 1}) + turnSteps("full", {6, 6, 6, 1, 1}) +
                   turnSteps("par4", {2, 2, 2, 2, 6}) + turnSteps("suit4", {3, 4, 5, 6, 6}) +
                   turnSteps("suit5", {1, 2, 3, 5, 6})
            << true << "196";
    }

    // After every commit the sub-total is the sum of the upper boxes, and the total the sum of all
    // plus 35 exactly while the bonus notice shows.
    void wholeGame() {
        QFETCH(QString, steps);
        QFETCH(bool, bonus);
        QFETCH(QString, total);
        const BoardState end = playSteps(steps);
        QCOMPARE(end.bonus, bonus);
        QCOMPARE(end.totalText, total);
        QVERIFY(std::none_of(end.scores.begin(), end.scores.end(), [](int s) { return s < 0; }));
    }

    // "Reset" between turns gives the start-up board with the dice keeping their last faces, and
    // the next game earns the bonus again.
    void resetAfterAGameStartsAFreshOne() {
        const BoardState end = playSteps(bonusWithTheLastBox() + "Reset, " + bonusWithTheLastBox());
        QVERIFY(end.bonus);
        QCOMPARE(end.totalText, QStringLiteral("291"));
    }

    // Reset clears the sheet, the values and the holds, and leaves the roll in progress as it is: a
    // spinning roll goes on (held dice too) and its "stop" is roll 1; after a third roll the dice
    // shown are scored first, which frees the roll button. Each step is checked against the model
    // of the game, from a game under way with the bonus already earned.
    void resetDuringATurn_data() {
        QTest::addColumn<QString>("steps");
        const QString underWay = turnSteps("six", {6, 6, 6, 6, 6}) +
                                 turnSteps("cinq", {5, 5, 5, 5, 5}) +
                                 turnSteps("quatre", {4, 4, 1, 2, 3});
        const QString firstRoll = rollSteps({6, 6, 1, 2, 3}) + "hold 0, hold 1, ";
        const QString nextRoll = QStringLiteral("roll, tick 2 [4], tick 3 [4], tick 4 [4], roll, ");
        const QString afterwards = turnSteps("chance", {3, 1, 4, 1, 5});
        QTest::newRow("between turns") << underWay + "Reset, " + afterwards;
        QTest::newRow("after roll 1") << underWay + firstRoll + "Reset, " + afterwards;
        QTest::newRow("after roll 3")
            << underWay + firstRoll + nextRoll + "roll, roll, Reset, roll, box chance";
        const QString stop = QStringLiteral(
            "Reset, tick 0 [2], tick 1 [2], tick 2 [3], tick 3 [3], tick 4 [3], roll, box chance");
        QTest::newRow("while roll 1 spins") << underWay + "roll, " + stop;
        QTest::newRow("while roll 2 spins") << underWay + firstRoll + "roll, " + stop;
        QTest::newRow("while roll 3 spins") << underWay + firstRoll + nextRoll + "roll, " + stop;
    }

    void resetDuringATurn() { playSequenceRow(); }

    // Once every box is used the dice still roll, but nothing can be scored and the totals stay.
    void afterTheLastBoxNothingMoreIsScored() {
        QString steps = bonusWithTheLastBox() + rollSteps({5, 5, 5, 5, 5});
        for (const BoardDriver::SheetBox& box : BoardDriver::sheetBoxes())
            steps += QStringLiteral("box %1, ").arg(QLatin1String(box.button));
        QCOMPARE(playSteps(steps).totalText, QStringLiteral("291"));
    }
};

QTEST_MAIN(WholeGameTest)
#include "test_wholegame.moc"
