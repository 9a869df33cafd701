// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The thirteen scoring rules. Every rule is checked over all throws of five dice against a second
// formulation written another way, the figures over the 7,776 ordered throws against counts
// worked out by hand, and the rule book's examples one by one.

#include "rules/gamenumbers.h"
#include "rules/rules.h"
#include "support/rulebook.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

QByteArray diceName(const Dice& dice) {
    QByteArrayList faces;
    for (int face : dice)
        faces << QByteArray::number(face);
    return faces.join(',');
}

// Calls `visit` with every ordered throw of faces `lowest` to 6; 0 stands for a die never thrown.
void forEachThrow(int lowest, const std::function<void(const Dice&)>& visit) {
    const int faces = gamenumbers::faceCount + 1 - lowest;
    int throws = 1;
    for (int die = 0; die < gamenumbers::diceCount; ++die)
        throws *= faces;
    for (int n = 0; n < throws; ++n) {
        Dice dice;
        int rest = n;
        for (int& die : dice) {
            die = lowest + rest % faces;
            rest /= faces;
        }
        visit(dice);
    }
}

struct Rule {
    const char* name;
    std::function<int(const Dice&)> score;
    std::function<int(const Dice&)> reference;
};

const std::vector<Rule>& allRules() {
    static const std::vector<Rule> rules = [] {
        std::vector<Rule> list;
        static const char* const upperNames[] = {"1", "2", "3", "4", "5", "6"};
        for (int face = 1; face <= gamenumbers::faceCount; ++face)
            list.push_back({upperNames[face - 1],
                            [face](const Dice& d) { return rules::upper(face, d); },
                            {}});
        list.push_back({"3 pareils", [](const Dice& d) { return rules::ofAKind(3, d, d); }, {}});
        list.push_back({"4 pareils", [](const Dice& d) { return rules::ofAKind(4, d, d); }, {}});
        list.push_back({"Full", rules::fullHouse, {}});
        list.push_back({"Suite (4)", rules::smallStraight, {}});
        list.push_back({"Suite (5)", rules::largeStraight, {}});
        list.push_back({"KAZOUMI!", rules::fiveOfAKind, {}});
        list.push_back({"Chance", rules::chance, {}});
        // The boxes are in sheet order.
        for (std::size_t box = 0; box < list.size(); ++box)
            list[box].reference = [box](const Dice& d) { return rulebook::score(int(box), d); };
        return list;
    }();
    return rules;
}

const Rule& ruleNamed(const QByteArray& name) {
    const auto& rules = allRules();
    return *std::find_if(rules.begin(), rules.end(),
                         [&name](const Rule& rule) { return name == rule.name; });
}

} // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void agreesWithReferenceOnEveryThrow_data() {
        QTest::addColumn<int>("lowest");
        QTest::newRow("thrown dice (7776)") << 1;
        QTest::newRow("some never thrown (16807)") << 0;
    }

    void agreesWithReferenceOnEveryThrow() {
        QFETCH(int, lowest);
        int checked = 0;
        forEachThrow(lowest, [&](const Dice& dice) {
            for (const Rule& rule : allRules()) {
                const int got = rule.score(dice);
                const int want = rule.reference(dice);
                if (got != want && !QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("%1 on %2: %3, expected %4")
                                         .arg(rule.name, diceName(dice))
                                         .arg(got)
                                         .arg(want)));
            }
            ++checked;
        });
        qInfo("%d throws checked against the reference rules", checked);
    }

    // Counts over the 7,776 throws, by hand. Three or more of a kind: exactly three of face a in
    // C(5,3) = 10 places with the other two dice free among the 5 other faces, 6 * 10 * 25 = 1500;
    // exactly four, 6 * 5 * 5 = 150; five, 6: 1656 in all. Summing the dice: exactly three gives
    // 10 * sum over a of (75a + 10(21 - a)) = 26250, exactly four 5 * sum of (20a + 21 - a) = 2625,
    // five 105. A full house: 6 faces for the three, 5 for the pair, 10 places: 300. An upper box f
    // sees face f on 7776 - 5^5 = 4651 throws, and f on 5/6 of a die per throw: f * 6480 in all.
    // Chance averages 17.5: 136080.
    void figuresOverAllThrows() {
        const std::vector<Rule>& rules = allRules();
        std::vector<int> met(rules.size()), total(rules.size());
        forEachThrow(1, [&](const Dice& dice) {
            for (std::size_t r = 0; r < rules.size(); ++r) {
                const int score = rules[r].score(dice);
                met[r] += score > 0;
                total[r] += score;
            }
        });
        auto figures = [](const char* rule, int throwsMet, int scoreTotal) {
            return QStringLiteral("\"%1\": met by %2 of 7776 throws, scores totalling %3")
                .arg(QLatin1String(rule))
                .arg(throwsMet)
                .arg(scoreTotal);
        };
        QStringList counted, expected;
        for (std::size_t r = 0; r < rules.size(); ++r)
            counted << figures(rules[r].name, met[r], total[r]);
        qInfo("%s", qPrintable(counted.join(u'\n')));
        for (int face = 1; face <= gamenumbers::faceCount; ++face)
            expected << figures(QByteArray::number(face).constData(), 4651, face * 6480);
        expected << figures("3 pareils", 1656, 28980) << figures("4 pareils", 156, 2730)
                 << figures("Full", 300, 300 * gamenumbers::fullHouseScore)
                 << figures("Suite (4)", 1200, 1200 * gamenumbers::smallStraightScore)
                 << figures("Suite (5)", 240, 240 * gamenumbers::largeStraightScore)
                 << figures("KAZOUMI!", 6, 6 * gamenumbers::fiveOfAKindScore)
                 << figures("Chance", 7776, 136080);
        QCOMPARE(counted, expected);
    }

    void examples() {
        // One line per box and throw: a difference names the first that scores otherwise.
        QStringList scored, expected;
        for (const auto& [rules, dice, scores] : rulebook::examples()) {
            QCOMPARE(scores.size(), rules.size());
            for (qsizetype i = 0; i < rules.size(); ++i) {
                const QString example =
                    QString::fromLatin1(rules[i] + " on " + diceName(dice) + ": ");
                scored << example + QString::number(ruleNamed(rules[i]).score(dice));
                expected << example + QString::number(scores[i]);
            }
        }
        QCOMPARE(scored, expected);
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "test_rules.moc"
