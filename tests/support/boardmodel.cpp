// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardmodel.h"

#include "boarddriver.h"
#include "rulebook.h"

#include "rules/gamenumbers.h"

#include <algorithm>
#include <numeric>

namespace {

// These overloads give compare a printed form for each kind of value; text is quoted, so an empty
// caption prints as "" rather than nothing.
QString shown(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

QString shown(WindowState window) {
    // Indexed by the enum's value, so this list must keep WindowState's order.
    const char* const names[] = {"absent", "shown", "hidden"}; // in the order of WindowState
    return QLatin1String(names[static_cast<int>(window)]);
}

QString shown(int value) { return QString::number(value); }

QString shown(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Needs only operator==; a mismatch adds a line such as "rolls: 2, expected 3", with the actual
// value first.
template <typename T>
void compare(QStringList& out, const QString& what, const T& expected, const T& actual) {
    if (!(expected == actual))
        out << QStringLiteral("%1: %2, expected %3").arg(what, shown(actual), shown(expected));
}

} // namespace

// Empty when the two states agree; otherwise one line for each differing field, always in this
// order.
QStringList differences(const BoardState& expected, const BoardState& actual) {
    QStringList out;
    compare(out, QStringLiteral("Command1 caption"), expected.caption, actual.caption);
    compare(out, QStringLiteral("Command1 enabled"), expected.rollEnabled, actual.rollEnabled);
    compare(out, QStringLiteral("rolls"), expected.rolls, actual.rolls);
    compare(out, QStringLiteral("dice spinning"), expected.spinning, actual.spinning);
    for (int i = 0; i < gamenumbers::diceCount; ++i)
        compare(out, QStringLiteral("Check1(%1) ticked").arg(i), expected.held[i], actual.held[i]);
    compare(out, QStringLiteral("holds enabled"), expected.holdsEnabled, actual.holdsEnabled);
    compare(out, QStringLiteral("Frame1 enabled"), expected.sheetEnabled, actual.sheetEnabled);
    for (int box = 0; box < gamenumbers::boxCount; ++box) {
        compare(
            out,
            QStringLiteral("score of %1").arg(QLatin1String(BoardDriver::sheetBoxes()[box].button)),
            expected.scores[box], actual.scores[box]);
    }
    compare(out, QStringLiteral("Label9"), expected.subtotalText, actual.subtotalText);
    compare(out, QStringLiteral("Label11"), expected.totalText, actual.totalText);
    compare(out, QStringLiteral("lblbonus shown"), expected.bonus, actual.bonus);
    compare(out, QStringLiteral("total"), expected.total, actual.total);
    compare(out, QStringLiteral("uppertotal"), expected.uppertotal, actual.uppertotal);
    compare(out, QStringLiteral("boxscore"), expected.boxscore, actual.boxscore);
    for (int i = 0; i < gamenumbers::diceCount; ++i)
        compare(out, QStringLiteral("face of die %1").arg(i), expected.faces[i], actual.faces[i]);
    compare(out, QStringLiteral("help window"), expected.help, actual.help);
    compare(out, QStringLiteral("about window"), expected.about, actual.about);
    compare(out, QStringLiteral("about window shows the photo"), expected.photo, actual.photo);
    return out;
}

// How many random faces the event draws, so the caller can hand apply that many: a tick of a
// ticking die draws one, and "stop" draws one for each die whose face is 0, so two such dice draw
// 2.
int BoardModel::throwsFor(const Event& event) const {
    const BoardState& s = m_state;
    switch (event.action) {
    case Action::Tick:
        return s.ticking(event.index) ? 1 : 0;
    case Action::Roll:
        // A disabled button or a "go!" draws nothing, because "go!" only starts the spin.
        if (!s.rollEnabled || s.caption != QLatin1String("stop"))
            return 0;
        return static_cast<int>(std::count(s.faces.begin(), s.faces.end(), 0));
    default:
        return 0;
    }
}

// Mirrors the event's effect on the board and ignores events the board would refuse at that
// moment; faces must hold at least throwsFor(event) values.
void BoardModel::apply(const Event& event, const std::vector<int>& faces) {
    BoardState& s = m_state;
    switch (event.action) {
    case Action::Roll:
        if (s.rollEnabled)
            roll(faces);
        break;
    case Action::Hold:
        if (s.holdsEnabled)
            s.held[event.index] = !s.held[event.index];
        break;
    case Action::Box:
        // Only an unused box, marked by a negative score, can be taken.
        if (s.sheetEnabled && s.scores[event.index] < 0)
            commit(event.index);
        break;
    case Action::Tick:
        // at() throws if the caller passed no face for the tick.
        if (s.ticking(event.index))
            s.faces[event.index] = faces.at(0);
        break;
    case Action::Reset:
        reset();
        break;
    case Action::About:
        show(s.about, &s.photo);
        break;
    case Action::Aide:
        show(s.help, nullptr);
        break;
    case Action::HelpOk:
    case Action::AboutOk: {
        // OK only hides the window, so it reopens in the same state; the close box below removes
        // it.
        WindowState& window = event.action == Action::HelpOk ? s.help : s.about;
        if (window == WindowState::Shown)
            window = WindowState::Hidden;
        break;
    }
    case Action::HelpCloseBox:
        if (s.help == WindowState::Shown)
            s.help = WindowState::Absent;
        break;
    case Action::AboutCloseBox:
        // Closing the about window also forgets which picture it showed.
        if (s.about == WindowState::Shown) {
            s.about = WindowState::Absent;
            s.photo = false;
        }
        break;
    case Action::AboutDie:
    case Action::AboutPhoto:
        // The two pictures lie on the same spot: a click on either's place lands on the one that
        // shows, and swaps them.
        if (s.about == WindowState::Shown)
            s.photo = !s.photo;
        break;
    case Action::Idle:
    case Action::Quit:
    case Action::GameCloseBox:
        break;
    }
}

void BoardModel::roll(const std::vector<int>& faces) {
    BoardState& s = m_state;
    // "go!" only starts the spin; no face is drawn until "stop".
    if (s.caption == QLatin1String("go!")) {
        s.spinning = true;
        s.holdsEnabled = false;
        s.caption = QStringLiteral("stop");
        return;
    }
    // "stop": no die stays faceless.
    auto next = faces.begin();
    // Dice that have a face keep it, and each 0 takes the next throw in order: dice reading 0, 3,
    // 0 with throws 6, 1 end up reading 6, 3, 1.
    for (int& face : s.faces) {
        if (face == 0)
            face = *next++;
    }
    s.spinning = false;
    s.caption = QStringLiteral("go!");
    s.holdsEnabled = true;
    s.sheetEnabled = true;
    ++s.rolls;
    // The last roll of the turn disables the button until a box is taken.
    if (s.rolls == gamenumbers::rollsPerTurn)
        s.rollEnabled = false;
}

// Scores the faces in the box, adds the score to the totals and opens a new turn: holds cleared,
// sheet shut, roll open and the roll count back at 0.
void BoardModel::commit(int box) {
    BoardState& s = m_state;
    const int score = rulebook::score(box, s.faces);
    const bool upper = box < gamenumbers::upperBoxCount;
    s.scores[box] = score;
    if (upper) {
        s.uppertotal += score;
        s.subtotalText = QString::number(s.uppertotal);
    } else {
        // boxscore keeps only the latest lower-box score, not a sum.
        s.boxscore = score;
    }
    s.total += score;
    s.totalText = QString::number(s.total);
    s.held.fill(false);
    s.holdsEnabled = false;
    s.sheetEnabled = false;
    s.rollEnabled = true;
    s.rolls = 0;
    // The bonus is paid once per game: bonus stays set until reset, so later upper boxes above the
    // threshold add nothing more.
    if (upper && s.uppertotal >= gamenumbers::bonusThreshold && !s.bonus) {
        s.bonus = true;
        s.total += gamenumbers::bonusPoints;
        s.totalText = QString::number(s.total);
        ++m_bonuses;
    }
    ++m_commits;
    // The game counts as finished once no box still has a negative score.
    if (std::none_of(s.scores.begin(), s.scores.end(), [](int score) { return score < 0; }))
        ++m_gamesFinished;
}

// Clears the sheet and the turn's count, but leaves the faces, the caption, the roll and sheet
// switches and the windows as they are.
void BoardModel::reset() {
    BoardState& s = m_state;
    s.scores.fill(-1);
    s.subtotalText.clear();
    s.totalText.clear();
    s.bonus = false;
    s.total = 0;
    s.uppertotal = 0;
    s.rolls = 0;
    s.boxscore = 0;
    s.held.fill(false);
    s.holdsEnabled = false;
}

void BoardModel::show(WindowState& window, bool* photo) {
    // Only an about window opened from absent starts without the photo; a hidden one reopens
    // showing the picture it had.
    if (window == WindowState::Absent && photo)
        *photo = false;
    window = WindowState::Shown;
}
