// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/rules.h"

#include <QByteArrayList>
#include <QList>

#include <vector>

// The thirteen rules written again, another way than the game's: from sorted dice and sets of
// faces rather than face counts, in plain C++. The rules test holds the game's rules to them over
// every throw, and the board model scores its boxes with them.
namespace rulebook {

// What box `box` (in sheet order, "1" to "6" first) gives the dice; a die never thrown (0) shows no
// face and adds nothing.
int score(int box, const Dice& dice);

// The rule book's examples: dice, and the scores that the boxes named by their captions give them.
struct Example {
    const QByteArrayList& boxes;
    Dice dice;
    QList<int> scores;
};
const std::vector<Example>& examples();

} // namespace rulebook
