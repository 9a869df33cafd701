// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eventalphabet.h"

#include "boarddriver.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// An event and its share of the draws in EventSource::nextEvent. A weight of 0 keeps an event in
// the alphabet, so it still has a code and a name, but nextEvent never draws it; Quit and
// GameCloseBox come only from nextEnding.
struct Weighted {
    Event event;
    int weight;
};

// The weights of the random sequences. A game needs 13 commits and a few rolls, stops and ticks
// between them; the windows and the menu come up often enough to be open during a good part of a
// sequence, and closed again.
const std::vector<Weighted>& weighted() {
    // Built once. The order of the pushes fixes every event's code: roll is code 0, hold 0 is code
    // 1, then the other holds, the boxes, the ticks and the single events in the order listed.
    static const std::vector<Weighted> alphabet = [] {
        std::vector<Weighted> events;
        events.push_back({{Action::Roll, 0}, 50});
        for (int i = 0; i < gamenumbers::diceCount; ++i)
            events.push_back({{Action::Hold, i}, 8});
        for (int i = 0; i < gamenumbers::boxCount; ++i)
            events.push_back({{Action::Box, i}, 4});
        for (int i = 0; i < gamenumbers::diceCount; ++i)
            events.push_back({{Action::Tick, i}, 16});
        const std::pair<Action, int> single[] = {
            {Action::Reset, 1},         {Action::About, 3},        {Action::Aide, 3},
            {Action::HelpOk, 2},        {Action::HelpCloseBox, 2}, {Action::AboutOk, 2},
            {Action::AboutCloseBox, 2}, {Action::AboutDie, 3},     {Action::AboutPhoto, 3},
            {Action::Idle, 4},          {Action::Quit, 0},         {Action::GameCloseBox, 0}};
        // Events with no die or box of their own carry index 0, so two of them compare equal only
        // when their actions do.
        for (const auto& [action, weight] : single)
            events.push_back({{action, 0}, weight});
        return events;
    }();
    return alphabet;
}

} // namespace

// Drops the weights but keeps weighted()'s order, so a position here is the byte fuzzInput writes
// for that event.
const std::vector<Event>& eventAlphabet() {
    static const std::vector<Event> events = [] {
        std::vector<Event> all;
        for (const Weighted& w : weighted())
            all.push_back(w.event);
        return all;
    }();
    return events;
}

// The list is indexed by the action's value, and the assertion catches a list that falls out of
// step with Action. Names must differ from each other, because stepsFromText looks events up by
// name.
QString eventName(const Event& event) {
    // One name for each action, in the order of Action.
    static const QStringList names =
        QStringLiteral("roll,hold %1,box %1,tick %1,Reset,About,Aide,help ok,help close box,"
                       "about ok,about close box,about die picture,about photo,idle,Quitter,"
                       "game close box")
            .split(u',');
    Q_ASSERT(names.size() == static_cast<int>(Action::GameCloseBox) + 1);
    const QString& name = names[static_cast<int>(event.action)];
    // A box takes its name from the driver's sheet table rather than its number, so its index must
    // lie within that table.
    if (event.action == Action::Box)
        return name.arg(QLatin1String(BoardDriver::sheetBoxes()[event.index].button));
    // Only the hold and tick names carry "%1"; the menu and window names are returned as they
    // stand.
    return name.contains(u'%') ? name.arg(event.index) : name;
}

bool endsSequence(const Event& event) {
    return event.action == Action::Quit || event.action == Action::GameCloseBox;
}

// The code's remainder by faceCount picks the face, and the quotient modulo 4 picks where in the
// face's range the value lies: 0 the middle, 1 just above the low end, 2 just below the high end,
// 3 the ends of the whole range. With six faces, code 9 gives face 4 (9 % 6 = 3) and kind 1 (9 / 6
// = 1), so the value is 3/6 + 1e-5 = 0.50001.
Throw throwFromCode(unsigned code) {
    const int face = static_cast<int>(code % gamenumbers::faceCount) + 1;
    const float low = static_cast<float>(face - 1) / gamenumbers::faceCount;
    const float high = static_cast<float>(face) / gamenumbers::faceCount;
    switch ((code / gamenumbers::faceCount) % 4) {
    case 1:
        return {low + 1e-5f, face, code};
    case 2:
        return {high - 1e-5f, face, code};
    case 3:
        // The ends of the source's range land on the first and the last face.
        if (face == 1)
            return {0.0f, 1, code};
        // nextafter gives the largest float below 1, so the value stays inside the half-open range
        // and still lands on the last face.
        if (face == 6)
            return {std::nextafter(1.0f, 0.0f), 6, code};
        break;
    default:
        break;
    }
    // Kind 0, and kind 3 for any face other than the first and the last, both give the middle of
    // the face's range.
    return {(low + high) / 2.0f, face, code};
}

namespace {

// After a face, where in its range a throw lies, by the code's kind: see throwFromCode.
const QString throwMarks[] = {QString(), QStringLiteral("-"), QStringLiteral("+"),
                              QStringLiteral("!")};

// A "!" on a middle face would describe the same value as the bare face, so it is left off. As a
// result the text keeps the value but not always the code: that throw reads back as kind 0.
QString throwText(const Throw& t) {
    const QString& mark = throwMarks[t.code / gamenumbers::faceCount % 4];
    const bool middle = mark == u'!' && t.face != 1 && t.face != gamenumbers::faceCount;
    return QString::number(t.face) + (middle ? QString() : mark);
}

// The first character is the face and the rest must be exactly one of the marks. For example, "3-"
// has mark 1, so the code is faceCount + 2, which is face 3 of kind 1.
Throw throwFromText(QStringView text) {
    const int face = text.first(1).toInt();
    const auto* mark = std::find(std::begin(throwMarks), std::end(throwMarks), text.sliced(1));
    if (face < 1 || face > gamenumbers::faceCount || mark == std::end(throwMarks))
        qFatal("no throw is written \"%s\"", qPrintable(text.toString()));
    return throwFromCode(static_cast<unsigned>((mark - throwMarks) * gamenumbers::faceCount) +
                         static_cast<unsigned>(face - 1));
}

} // namespace

QString stepsText(const QList<Step>& steps) {
    QStringList text;
    for (const Step& step : steps) {
        QStringList faces;
        for (const Throw& t : step.throws)
            faces << throwText(t);
        text << eventName(step.event) +
                    (faces.isEmpty() ? QString() : " [" + faces.join(u' ') + u']');
    }
    return text.join(QStringLiteral(", "));
}

// The names are looked up in a table built once from the whole alphabet, so any event the alphabet
// holds can be written in a test.
QList<Step> stepsFromText(QStringView text) {
    static const QHash<QString, Event> events = [] {
        QHash<QString, Event> byName;
        for (const Event& event : eventAlphabet())
            byName.insert(eventName(event), event);
        return byName;
    }();
    QList<Step> steps;
    for (QStringView part : text.split(u',')) {
        if (part.trimmed().isEmpty())
            continue;
        Step& step = steps.emplace_back();
        if (const qsizetype open = part.indexOf(u'['); open >= 0) {
            for (QStringView face :
                 part.sliced(open + 1).chopped(1).split(u' ', Qt::SkipEmptyParts))
                step.throws.push_back(throwFromText(face));
            // Once the bracketed faces are read, only the text before "[" is left to name the
            // event.
            part = part.first(open);
        }
        const auto found = events.constFind(part.trimmed().toString());
        if (found == events.cend())
            qFatal("no event is called \"%s\"", qPrintable(part.trimmed().toString()));
        step.event = *found;
    }
    return steps;
}

// Throw codes from nextThrow are below 4 × faceCount, so each one fits in its byte.
QByteArray fuzzInput(const QList<Step>& steps) {
    const std::vector<Event>& alphabet = eventAlphabet();
    QByteArray bytes;
    for (const Step& step : steps) {
        bytes += static_cast<char>(std::find(alphabet.begin(), alphabet.end(), step.event) -
                                   alphabet.begin());
        for (const Throw& t : step.throws)
            bytes += static_cast<char>(t.code);
    }
    return bytes;
}

// Both generators start from the one seed, but the throw stream's seed is changed by an xor, so it
// is not a copy of the event stream. m_lucky holds for the seeds that 3 does not divide.
EventSource::EventSource(std::uint64_t seed)
    : m_events(seed), m_throws(seed ^ 0x9e3779b97f4a7c15ULL), m_lucky(seed % 3 != 0) {}

Event EventSource::nextEvent(const Board& board) {
    static const int totalWeight =
        std::accumulate(weighted().begin(), weighted().end(), 0,
                        [](int sum, const Weighted& w) { return sum + w.weight; });
    // The pick walks down the weights. For example, a pick of 57 passes roll (57 − 50 = 7), and 7
    // < 8 lands on hold 0.
    int pick = static_cast<int>(m_events() % static_cast<std::uint64_t>(totalWeight));
    // This is only a fallback: a pick below the total weight always ends inside one of the
    // weights.
    Event event{Action::Idle, 0};
    for (const Weighted& w : weighted()) {
        if (pick < w.weight) {
            event = w.event;
            break;
        }
        pick -= w.weight;
    }
    // The wise draw is made on every call, lucky source or not. A lucky source then steers about
    // three events in four.
    const bool wise = m_events() % 4 != 0;
    if (!m_lucky || !wise)
        return event;
    if (event.action == Action::Reset) {
        // A wise player seldom throws a game away.
        return m_events() % 4 == 0 ? event : Event{Action::Idle, 0};
    }
    // A roll while the dice spin would stop them, so three times in four a tick of a random die
    // takes its place and the dice spin longer.
    if (event.action == Action::Roll && board.spinning && m_events() % 4 != 0)
        return {Action::Tick, static_cast<int>(m_events() % gamenumbers::diceCount)};
    if (event.action == Action::Box) {
        // The free upper box that scores most.
        std::array<int, gamenumbers::faceCount + 1> count{};
        for (int face : board.faces)
            ++count[face];
        // best starts at 0, whose score is 0 × count[0], so any free upper box with at least one
        // matching die beats it. For example, faces 2 2 2 5 5 with both boxes free give 2×3 = 6
        // and 5×2 = 10, so index 4 is chosen. If no box qualifies, the drawn box stays.
        int best = 0;
        for (int face = 1; face <= gamenumbers::faceCount; ++face) {
            if (board.freeBoxes[face - 1] && face * count[face] > best * count[best])
                best = face;
        }
        if (best != 0)
            event.index = best - 1;
    }
    return event;
}

Event EventSource::nextEnding() {
    return m_events() % 2 == 0 ? Event{Action::Quit, 0} : Event{Action::GameCloseBox, 0};
}

// The code is uniform over every face and kind. For a lucky source, three throws in four replace
// only the face part of the code and keep the kind: code 9 with favoured face 2 becomes 9 − 3 + 1
// = 7, which is face 2 of kind 1.
Throw EventSource::nextThrow(int favouredFace) {
    // Each face in four ways: see throwFromCode.
    unsigned code = static_cast<unsigned>(m_throws() % (4 * gamenumbers::faceCount));
    if (m_lucky) {
        // Without a favoured face, a lucky face that changes now and then.
        if (m_luckyFace == 0 || m_throws() % 10 == 0)
            m_luckyFace = static_cast<int>(m_throws() % gamenumbers::faceCount) + 1;
        const int face = favouredFace != 0 ? favouredFace : m_luckyFace;
        if (m_throws() % 4 != 0)
            code = code - code % gamenumbers::faceCount + static_cast<unsigned>(face - 1);
    }
    return throwFromCode(code);
}
