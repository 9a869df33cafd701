// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardmodel.h"

#include "rules/rules.h"

#include <QStringView>

#include <vector>

// Sequences written out by hand, in the text form of stepsText, that reach the corners of the game
// on purpose. The sequence test plays those that leave the program running, the quit test those
// that end it, and the shutdown test these again in a program of their own under the real timers;
// the fuzzer starts from all of them.
struct NamedSequence {
    const char* name;
    QString steps;
};
const std::vector<NamedSequence>& namedSequences();

// Plays steps written in the text form on a fresh board, checking every step against the model of
// the game and the rules as the sequence test does, and that the program ended with the last step
// or goes on; then that no window outlived the game window. Fails the running test otherwise, and
// returns the board as the model left it.
BoardState playSteps(QStringView steps);

// A roll in the text form: "go!", one tick of each die landing on its face in `dice`, and "stop";
// then a turn of that one roll, scored in `box`. Each ends with a comma, for what follows.
QString rollSteps(const Dice& dice);
QString turnSteps(const char* box, const Dice& dice);

// Whole games, or their halves, in the text form: the seven lower boxes worth 193, some after
// rerolls with holds; the six upper boxes worth 63 with three of each face, just enough for the
// bonus, or one point short with two ones; and both, the upper ones last, for 291.
QString lowerBoxes193();
QString upperBoxes(bool onePointShort);
QString bonusWithTheLastBox();

// For a data-driven test: a row for each named sequence that ends the program, or for each that
// does not, with the sequence's text in the column "steps".
void addSequenceRows(bool ending);
// Plays the steps of the row's column "steps", as playSteps does.
void playSequenceRow();
