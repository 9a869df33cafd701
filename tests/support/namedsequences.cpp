// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "namedsequences.h"

#include "eventplayer.h"

#include <QTest>

// Built once on first call and kept for the whole run. The sequences that go on and those that end
// are told apart by addSequenceRows from each sequence's last step, not by where they stand in
// this list.
const std::vector<NamedSequence>& namedSequences() {
    static const std::vector<NamedSequence> sequences = {
        // The program goes on.
        {"every box and hold while the sheet is off",
         "box un, box deux, box trois, box quatre, box cinq, box six, box par3, box par4, "
         "box full, box suit4, box suit5, box kazoumi, box chance, hold 0, hold 1, hold 2, "
         "hold 3, hold 4, tick 2, roll, hold 1, box full, roll [2 2 2 3 3], box full, box full"},
        {"stop before any tick throws every die",
         "roll, roll [1 2 3 4 5], box chance, roll, tick 0 [6], roll"},
        {"throws at the ends of each face's range",
         "roll, tick 0 [1!], tick 1 [6!], tick 2 [3-], tick 3 [4+], tick 4 [5-], roll, "
         "box chance"},
        {"stop throws the dice that never ticked; held dice keep their faces",
         "roll, tick 0 [6], tick 3 [6], roll [1 2 3], hold 1, hold 2, roll, tick 0 [4], tick 1, "
         "tick 2, tick 3 [5], tick 4 [6], roll"},
        {"holds between rolls",
         rollSteps({6, 5, 4, 3, 2}) +
             "hold 0, hold 1, hold 1, roll, tick 1 [6], tick 2 [6], tick 3 [6], tick 4 [6], roll, "
             "hold 4, roll, tick 1 [6], roll, roll, box six, roll"},
        {"reset after the third roll keeps the roll button off until a commit",
         rollSteps({1, 1, 1, 1, 1}) +
             "roll, tick 1 [5], roll, roll, roll, Reset, roll, roll, box un, roll"},
        {"reset while held dice spin releases them",
         rollSteps({5, 5, 5, 5, 5}) +
             "hold 0, hold 3, roll, Reset, tick 0 [1], tick 1 [2], tick 2 [3], tick 3 [4], "
             "tick 4 [5], roll, box cinq"},
        {"a commit while the dice spin; the next stop is roll 1",
         rollSteps({3, 3, 3, 3, 3}) +
             "hold 2, roll, tick 0 [3], box kazoumi, tick 2 [4], roll, roll, roll"},
        {"a whole game with the bonus at the last box, boxes after it, then a new one",
         bonusWithTheLastBox() + rollSteps({5, 5, 5, 5, 5}) +
             "box un, box deux, box trois, box quatre, box cinq, box six, box par3, box par4, "
             "box full, box suit4, box suit5, box kazoumi, box chance, Reset, " +
             turnSteps("chance", {1, 2, 3, 4, 5})},
        {"the help window: ok hides it, the close box destroys it",
         "Aide, Aide, help ok, help ok, Aide, help close box, help close box, help ok, Aide, "
         "help ok, help close box, Aide, idle"},
        {"the about window keeps its picture through ok, not through the close box",
         "about photo, About, about die picture, about ok, about photo, About, about photo, "
         "about die picture, about close box, About, about photo, about photo, idle"},
        {"the game goes on with both windows open",
         "Aide, About, about die picture, roll, tick 0 [6], tick 1 [6], tick 2 [6], tick 3 [6], "
         "tick 4 [6], idle, roll, help ok, box six, idle, about close box, Aide"},

        // The program ends.
        {"Quitter at start-up", "Quitter"},
        {"the close box at start-up", "game close box"},
        {"Quitter while the dice spin, help and about shown, photo showing",
         "Aide, About, about die picture, roll, tick 0 [4], idle, Quitter"},
        {"the close box while the dice spin, help hidden, photo showing",
         "Aide, help ok, About, about die picture, roll, tick 4 [2], idle, game close box"},
        {"Quitter while the dice spin, help closed by its close box, about hidden",
         "Aide, About, help close box, about ok, roll, idle, Quitter"},
        {"the close box while held dice stand, both windows closed and opened again",
         "roll, idle, roll [1 2 3 4 5], hold 0, hold 3, Aide, help close box, About, "
         "about close box, Aide, About, idle, game close box"},
        {"Quitter after a reset while the dice spin",
         "roll, idle, roll [1 2 3 4 5], hold 1, roll, Reset, idle, About, about ok, Quitter"},
        {"the help and about close boxes do not end the program",
         "Aide, About, roll, help close box, about close box, idle, Quitter"},
        {"Quitter after the about window was closed and the help window hidden",
         "About, about close box, Aide, help ok, Quitter"},
    };
    return sequences;
}

// 16 + 17 + 25 + 30 + 40 + 50 + 15 = 193.
QString lowerBoxes193() {
    // A traced turn: the full house throws 2 2 3 1 6 and holds dice 0 to 2. The reroll lands dice
    // 3 and 4 on 5 and 3. Holding die 4 as well leaves only die 3 to tick, and it lands on 3, so
    // the dice stand at 2 2 3 3 3 for the full house. Likewise the par3 turn ends on 2 3 3 3 5
    // (16) and the kazoumi turn on five sixes (50).
    return rollSteps({2, 3, 1, 6, 5}) +
           "hold 0, hold 1, hold 4, roll, tick 2 [3], tick 3 [3], roll, box par3, " +
           turnSteps("par4", {4, 4, 4, 4, 1}) + rollSteps({2, 2, 3, 1, 6}) +
           "hold 0, hold 1, hold 2, roll, tick 3 [5], tick 4 [3], roll, hold 4, roll, tick 3 [3], "
           "roll, box full, " +
           turnSteps("suit4", {1, 2, 3, 4, 6}) + rollSteps({6, 3, 4, 5, 6}) +
           "hold 1, hold 2, hold 3, hold 4, roll, tick 0 [2], roll, box suit5, " +
           rollSteps({6, 1, 6, 2, 3}) +
           "hold 0, hold 2, roll, tick 1 [6], tick 3 [4], tick 4 [6], roll, hold 1, hold 4, roll, "
           "tick 3 [6], roll, box kazoumi, " +
           turnSteps("chance", {1, 2, 3, 4, 5});
}

// 3 + 6 + 9 + 12 + 15 + 18 = 63.
QString upperBoxes(bool onePointShort) {
    // With onePointShort the "un" turn throws two ones, scoring 2 instead of 3, so the upper half
    // totals 62. The six turn ends on 6 1 6 6 2: dice 0, 2 and 3 show six for 18.
    return turnSteps("un", onePointShort ? Dice{1, 1, 2, 3, 4} : Dice{1, 1, 1, 2, 3}) +
           turnSteps("deux", {2, 2, 2, 1, 3}) + turnSteps("trois", {3, 3, 3, 1, 2}) +
           turnSteps("quatre", {4, 4, 4, 1, 2}) + turnSteps("cinq", {5, 5, 5, 1, 2}) +
           rollSteps({6, 1, 2, 6, 3}) +
           "hold 0, hold 3, roll, tick 1 [4], tick 2 [6], tick 4 [5], roll, hold 2, roll, "
           "tick 1 [1], tick 4 [2], roll, box six, ";
}

// The lower boxes come first, so "six" is the last box of the game, and its commit is the one that
// brings the upper half to 63 and earns the bonus: 193 + 63 + 35 = 291.
QString bonusWithTheLastBox() { return lowerBoxes193() + upperBoxes(false); }

void addSequenceRows(bool ending) {
    // QTest wants every column declared before the first row is added.
    QTest::addColumn<QString>("steps");
    for (const NamedSequence& sequence : namedSequences()) {
        const QString& steps = sequence.steps;
        // Only the last step's event decides, so a sequence counts as ending the program when its
        // final event does, whatever came before.
        if (endsSequence(stepsFromText(steps).constLast().event) == ending)
            QTest::newRow(sequence.name) << steps;
    }
}

namespace {

// QVERIFY and QCOMPARE leave the function with a bare return when they fail, so the checks live in
// a void function. The board's state is handed out through `last` rather than returned.
void play(QStringView steps, BoardState* last) {
    const QList<Step> sequence = stepsFromText(steps);
    {
        EventPlayer player;
        // Stops at the first step that goes wrong, so the model's state below is the one at that
        // step.
        const QStringList problems = player.play(sequence);
        *last = player.model().state();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The player must have ended exactly when the last step is one that ends the program, no
        // sooner and no later.
        QCOMPARE(player.ended(), endsSequence(sequence.constLast().event));
    }
    // The player is gone by now, having left the inner block, so any help or about window still
    // listed outlived the game window.
    QVERIFY(helpWindows().isEmpty());
    QVERIFY(aboutWindows().isEmpty());
}

} // namespace

BoardState playSteps(QStringView steps) {
    BoardState last;
    play(steps, &last);
    return last;
}

QString rollSteps(const Dice& dice) {
    // For {6, 5, 4, 3, 2} this gives "roll, tick 0 [6], tick 1 [5], tick 2 [4], tick 3 [3], tick 4
    // [2], roll, ". The trailing ", " lets pieces be joined with + as they stand.
    QString steps = QStringLiteral("roll, ");
    // Each die ticks once, in order, so `dice` needs diceCount faces.
    for (int i = 0; i < gamenumbers::diceCount; ++i)
        steps += QStringLiteral("tick %1 [%2], ").arg(i).arg(dice[i]);
    return steps + QStringLiteral("roll, ");
}

QString turnSteps(const char* box, const Dice& dice) {
    // For turnSteps("chance", {1, 2, 3, 4, 5}) this appends "box chance, " after the roll.
    return rollSteps(dice) + QStringLiteral("box %1, ").arg(QLatin1String(box));
}

void playSequenceRow() {
    // Needs the "steps" column that addSequenceRows declares. The returned board state is not
    // needed here.
    QFETCH(QString, steps);
    playSteps(steps);
}
