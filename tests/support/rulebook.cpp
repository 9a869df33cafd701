// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rulebook.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace rulebook {

namespace {

Dice sorted(Dice dice) {
    std::sort(dice.begin(), dice.end());
    return dice;
}

int sum(const Dice& dice) { return std::accumulate(dice.begin(), dice.end(), 0); }

int upper(int face, const Dice& dice) {
    const Dice s = sorted(dice);
    const auto [first, last] = std::equal_range(s.begin(), s.end(), face);
    return face * static_cast<int>(last - first);
}

// Sorted, `needed` equal thrown dice sit next to each other.
int ofAKind(int needed, const Dice& dice) {
    const Dice s = sorted(dice);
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
    return s[0] != 0 && (threeLow || threeHigh) ? gamenumbers::fullHouseScore : 0;
}

// The small straight as the rule book decides it: 3 and 4 first, then which ends to look for.
int smallStraight(const Dice& dice) {
    auto present = [&dice](int face) {
        return std::find(dice.begin(), dice.end(), face) != dice.end();
    };
    bool four = false, two = false, lowEnd = false, five = false, six = false;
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
    return s == Dice{1, 2, 3, 4, 5} || s == Dice{2, 3, 4, 5, 6} ? gamenumbers::largeStraightScore
                                                                : 0;
}

int fiveOfAKind(const Dice& dice) {
    const std::set<int> faces(dice.begin(), dice.end());
    return faces.size() == 1 && *faces.begin() != 0 ? gamenumbers::fiveOfAKindScore : 0;
}

} // namespace

int score(int box, const Dice& dice) {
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

} // namespace rulebook
