// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rolling: the board's states through a turn, the dice's faces, and the random source's guard.

#include "rules/gamenumbers.h"
#include "support/boarddriver.h"
#include "support/namedsequences.h"
#include "widgets/imagebox.h"

#include <QTest>

#include <cmath>
#include <limits>

class RollsTest : public QObject {
    Q_OBJECT

private slots:
    // The board's states through a turn, one click of the roll button apart, each checked against
    // the model of the game; after the third roll the button does nothing and throws nothing.
    void turnPassesThroughItsStates() {
        playSteps(u"roll, roll [1 2 3 4 5], roll, roll, roll, roll");
    }

    void clicksAfterThirdRollChangeNothing() {
        playSteps(u"roll, roll [1 2 3 4 5], roll, roll, roll, roll, roll, tick 0, roll");
    }

    // Each value lands on its face, in picture and Tag. Every face differs from the one before, so
    // a tick that changed nothing would show.
    void tickThrowsTheScriptedFace() {
        const struct {
            float value;
            int face;
        } throws[] = {{0.0f, 1},        {1.0f / 6.0f, 2}, {std::nextafter(1.0f / 6.0f, 0.0f), 1},
                      {5.0f / 6.0f, 6}, {0.5f, 4},        {std::nextafter(1.0f, 0.0f), 6}};
        BoardDriver board;
        board.clickRoll();
        QStringList shown, expected;
        for (const auto& [value, face] : throws) {
            board.script().pushValue(value);
            QVERIFY(board.tick(2));
            const bool picture = board.die(2)->picture() == board.face(face - 1)->picture();
            shown << QStringLiteral("%1: face %2, Tag %3, picture %4")
                         .arg(value, 0, 'g', 9)
                         .arg(board.faceOf(2))
                         .arg(board.tagOf(2), picture ? "right" : "wrong");
            expected << QStringLiteral("%1: face %2, Tag %2, picture right")
                            .arg(value, 0, 'g', 9)
                            .arg(face);
        }
        QCOMPARE(shown, expected);
    }

    // The rules checked after every step hold that a die's picture and Tag name one face.
    void pictureAndTagAlwaysAgree() {
        QString steps = QStringLiteral("roll");
        for (int round = 0; round < 60; ++round)
            steps += QStringLiteral(", tick %1 [%2]")
                         .arg(round % gamenumbers::diceCount)
                         .arg(1 + (round * 7) % gamenumbers::faceCount);
        playSteps(steps);
    }

    void stopBeforeFirstTickThrowsEveryDie() { playSteps(u"roll, roll [6 2 4 1 3]"); }

    // On later rolls every die has been thrown, so "stop" throws nothing.
    void stopThrowsOnlyDiceNeverThrown() {
        playSteps(u"roll, tick 1 [5], tick 3 [2], roll [1 3 6], roll, roll");
    }

    void diceFlickerIndependently() { playSteps(u"roll, roll [1 1 1 1 1], roll, tick 3 [6]"); }

    // A faulty value still gives a face, and through the board still shows a real one. The index
    // goes from one end to the other each time, so a tick that changed nothing would show.
    void faceIndexStaysOnTheDie() {
        const struct {
            const char* name;
            float value;
            int index;
        } values[] = {
            {"negative", -0.25f, 0},
            {"one", 1.0f, 5},
            {"negative zero", -0.0f, 0},
            {"above one", 7.5f, 5},
            {"NaN", std::numeric_limits<float>::quiet_NaN(), 0},
            {"infinity", std::numeric_limits<float>::infinity(), 5},
            {"minus infinity", -std::numeric_limits<float>::infinity(), 0},
            {"largest below 1", std::nextafter(1.0f, 0.0f), 5},
            {"smallest positive", std::numeric_limits<float>::denorm_min(), 0},
        };
        const QString line = QStringLiteral("%1: index %2, face %3");
        BoardDriver board;
        board.clickRoll();
        QStringList shown, expected;
        for (const auto& [name, value, index] : values) {
            board.script().pushValue(value);
            QVERIFY2(board.tick(0), name);
            shown << line.arg(name).arg(faceIndex(value)).arg(board.faceOf(0));
            expected << line.arg(name).arg(index).arg(index + 1);
        }
        QCOMPARE(shown, expected);
    }

    void systemSourceStaysInRange() {
        auto source = makeSystemRandomSource();
        int counts[gamenumbers::faceCount] = {};
        for (int draw = 0; draw < 60000; ++draw) {
            const float r = source->next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            ++counts[faceIndex(r)];
        }
        // Every face turns up, none wildly more often than the others (10,000 expected each).
        for (int count : counts)
            QVERIFY2(count > 9000 && count < 11000, qPrintable(QString::number(count)));
    }
};

QTEST_MAIN(RollsTest)
#include "test_rolls.moc"
