// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rulebook.h"

#include "rules/gamenumbers.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace rulebook {

namespace {

// Takes the dice by value, so sorting never touches the caller's dice.
Dice sorted(Dice dice) {
    std::sort(dice.begin(), dice.end());
    return dice;
}

int sum(const Dice& dice) { return std::accumulate(dice.begin(), dice.end(), 0); }

// In sorted dice the dice showing `face` form one run, and equal_range finds its ends. For face 3
// and 3 3 5 3 1, sorted as 1 3 3 3 5, the run is three long, giving 9. Unthrown zeros never match
// a face of 1 to 6.
int upper(int face, const Dice& dice) {
    const Dice s = sorted(dice);
    const auto [first, last] = std::equal_range(s.begin(), s.end(), face);
    return face * static_cast<int>(last - first);
}

// Sorted, `needed` equal thrown dice sit next to each other.
int ofAKind(int needed, const Dice& dice) {
    const Dice s = sorted(dice);
    // Each window of `needed` sorted dice is all equal when its two ends are. s[i] != 0 keeps a
    // run of unthrown dice from counting. For 0 0 0 2 2 with needed 3, the only equal window is
    // the zeros, so the result is 0. A hit scores every die, not just the kind: 6 2 6 2 6 gives
    // 22.
    for (int i = 0; i + needed <= gamenumbers::diceCount; ++i) {
        if (s[i] != 0 && s[i] == s[i + needed - 1])
            return sum(dice);
    }
    return 0;
}

// Sorted, a full house is AAABB or AABBB with A and B different faces.
int fullHouse(const Dice& dice) {
    const Dice s = sorted(dice);
    const bool threeLow = s[0] == s[2] && s[3] == s[4] && s[2] != s[3];
    const bool threeHigh = s[0] == s[1] && s[2] == s[4] && s[1] != s[2];
    // Zeros sort first, so a non-zero s[0] means every die was thrown, which rules out 0 0 5 5 5.
    // The "!=" in each pattern keeps five of a kind from passing as a full house.
    return s[0] != 0 && (threeLow || threeHigh) ? gamenumbers::fullHouseScore : 0;
}

// The small straight as the rule book decides it: 3 and 4 first, then which ends to look for.
int smallStraight(const Dice& dice) {
    auto present = [&dice](int face) {
        return std::find(dice.begin(), dice.end(), face) != dice.end();
    };
    bool four = false, two = false, lowEnd = false, five = false, six = false;
    // Every run of four (1234, 2345, 3456) holds 3 and 4, so without both there is nothing to look
    // for.
    const bool three = present(3);
    if (three) {
        four = present(4);
        if (four) {
            two = present(2);
            if (two) {
                lowEnd = present(1);
                if (!lowEnd)
                    lowEnd = present(5);
            }
        }
        // The 3456 run is only sought without a 2. With a 2 but neither 1 nor 5, there is no 5
        // either, so 3456 cannot be there. For 1 3 4 5 6 there is no 2, and 5 and 6 make it small.
        if (!two) {
            five = present(5);
            if (five)
                six = present(6);
        }
    }
    return (three && four && two && lowEnd) || (three && four && five && six)
               ? gamenumbers::smallStraightScore
               : 0;
}

int largeStraight(const Dice& dice) {
    const Dice s = sorted(dice);
    // Sorting lets 5 4 1 3 2 match 1 2 3 4 5. A zero anywhere fails both.
    return s == Dice{1, 2, 3, 4, 5} || s == Dice{2, 3, 4, 5, 6} ? gamenumbers::largeStraightScore
                                                                : 0;
}

int fiveOfAKind(const Dice& dice) {
    // One distinct face means all five agree. Five zeros also give one face, which the != 0 check
    // turns away.
    const std::set<int> faces(dice.begin(), dice.end());
    return faces.size() == 1 && *faces.begin() != 0 ? gamenumbers::fiveOfAKindScore : 0;
}

} // namespace

int score(int box, const Dice& dice) {
    // Boxes 6 to 12 are the seven lower boxes in sheet order. Boxes 0 to 5 are the upper ones,
    // scoring face box + 1, so box 0 counts ones.
    switch (box) {
    case 6:
        return ofAKind(3, dice);
    case 7:
        return ofAKind(4, dice);
    case 8:
        return fullHouse(dice);
    case 9:
        return smallStraight(dice);
    case 10:
        return largeStraight(dice);
    case 11:
        return fiveOfAKind(dice);
    case 12:
        return sum(dice);
    default:
        return upper(box + 1, dice);
    }
}

// Example keeps only a reference to its caption list, so these lists are static and outlive every
// caller. Each scores list has one entry per caption, in the same order.
const std::vector<Example>& examples() {
    // The rule book's examples, each with the scores of the boxes it is about. A die never thrown
    // (0) matches no face and adds nothing, so it can neither complete a pattern nor, with another
    // such die, look like a pair: those examples give all thirteen boxes.
    static const QByteArrayList upper{"1", "2", "3", "4", "5", "6"},
        ofAKind{"3 pareils", "4 pareils"}, full{"Full"}, straights{"Suite (4)", "Suite (5)"},
        fiveAndChance{"KAZOUMI!", "Chance"},
        every = upper + ofAKind + full + straights + fiveAndChance;
    const int fh = gamenumbers::fullHouseScore, small = gamenumbers::smallStraightScore,
              large = gamenumbers::largeStraightScore, five = gamenumbers::fiveOfAKindScore;
    // A traced row: 5 5 5 5 0 scores 20 in "5", in "3 pareils" and "4 pareils", which add every
    // die, and in "Chance". It scores 0 in "Full", whose sorted first die is the zero.
    static const std::vector<Example> all = {
        {upper, {6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 30}},
        {upper, {3, 3, 5, 3, 1}, {1, 0, 9, 0, 5, 0}},
        {upper, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0}},
        {upper, {2, 4, 4, 2, 4}, {0, 4, 0, 12, 0, 0}},
        {upper, {1, 1, 1, 1, 1}, {5, 0, 0, 0, 0, 0}},
        {ofAKind, {2, 3, 3, 3, 5}, {16, 0}},
        {ofAKind, {3, 5, 3, 2, 3}, {16, 0}},
        {ofAKind, {4, 4, 4, 4, 1}, {17, 17}},
        {ofAKind, {6, 6, 6, 6, 6}, {30, 30}},
        {ofAKind, {5, 5, 5, 2, 2}, {19, 0}},
        {ofAKind, {1, 1, 2, 2, 3}, {0, 0}},
        {ofAKind, {1, 2, 3, 4, 5}, {0, 0}},
        {ofAKind, {1, 1, 1, 2, 2}, {7, 0}},
        {ofAKind, {1, 1, 1, 1, 1}, {5, 5}},
        {ofAKind, {6, 2, 6, 2, 6}, {22, 0}},
        {full, {2, 2, 3, 3, 3}, {fh}},
        {full, {3, 2, 3, 2, 3}, {fh}},
        {full, {6, 6, 6, 1, 1}, {fh}},
        {full, {1, 1, 1, 6, 6}, {fh}},
        {full, {5, 5, 5, 5, 5}, {0}},
        {full, {4, 4, 4, 4, 2}, {0}},
        {full, {1, 1, 1, 2, 3}, {0}},
        {full, {1, 1, 2, 2, 3}, {0}},
        {straights, {1, 2, 3, 4, 6}, {small, 0}},
        {straights, {1, 2, 2, 3, 4}, {small, 0}},
        {straights, {3, 4, 5, 6, 6}, {small, 0}},
        {straights, {1, 3, 4, 5, 6}, {small, 0}},
        {straights, {2, 3, 4, 5, 5}, {small, 0}},
        {straights, {2, 3, 4, 5, 6}, {small, large}},
        {straights, {5, 4, 1, 3, 2}, {small, large}},
        {straights, {2, 3, 4, 6, 6}, {0, 0}},
        {straights, {1, 2, 3, 5, 6}, {0, 0}},
        {straights, {1, 2, 4, 5, 6}, {0, 0}},
        {straights, {3, 3, 3, 3, 3}, {0, 0}},
        {fiveAndChance, {6, 6, 6, 6, 6}, {five, 30}},
        {fiveAndChance, {1, 1, 1, 1, 1}, {five, 5}},
        {fiveAndChance, {2, 2, 2, 2, 3}, {0, 11}},
        {fiveAndChance, {1, 2, 3, 4, 5}, {0, 15}},
        // "1" to "6", "3 pareils", "4 pareils", "Full", "Suite (4)", "Suite (5)", "KAZOUMI!",
        // "Chance"
        {every, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {every, {5, 5, 5, 5, 0}, {0, 0, 0, 0, 20, 0, 20, 20, 0, 0, 0, 0, 20}},
        {every, {0, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 24, 24, 24, 0, 0, 0, 0, 24}},
        {every, {3, 3, 3, 2, 0}, {0, 2, 9, 0, 0, 0, 11, 0, 0, 0, 0, 0, 11}},
        {every, {0, 0, 2, 2, 2}, {0, 6, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 6}},
        {every, {1, 2, 3, 4, 0}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 30, 0, 0, 10}},
        {every, {0, 3, 4, 5, 6}, {0, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 18}},
    };
    return all;
}

} // namespace rulebook
