// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eventplayer.h"

#include "rules/gamenumbers.h"
#include "widgets/imagebox.h"
#include "widgets/intervaltimer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <numeric>

namespace {

// value(0) gives nullptr when no window of that type exists, and every helper below passes that
// null on.
template <typename Window> Window* onlyWindow() { return topLevelWindows<Window>().value(0); }

template <typename Window> WindowState windowState() {
    const auto* window = onlyWindow<Window>();
    if (!window)
        return WindowState::Absent;
    return window->isVisible() ? WindowState::Shown : WindowState::Hidden;
}

// A null window gives a null child, so deliver's window events do nothing while their window does
// not exist.
template <typename Child> Child* child(QWidget* window, const char* name) {
    return window ? window->findChild<Child*>(QLatin1String(name)) : nullptr;
}

// Clicks the middle of `widget` the way a player can: press and release go to whatever shows at
// that point of its window (a hidden widget is not there to be clicked; a disabled one gets the
// click and ignores it), and nothing happens at all while the window is not on the screen.
void clickAsPlayer(QWidget* widget) {
    // A window that is not on the screen takes no clicks, so the click is dropped before any
    // mapping.
    QWidget* window = widget->window();
    if (!window->isVisible())
        return;
    const QPoint spot = widget->mapTo(window, widget->rect().center());
    QWidget* target = window->childAt(spot);
    if (!target)
        target = window;
    // The press can delete its target, for instance an ok button that ends its window, and the
    // guard then skips the release.
    const QPointer<QWidget> guard(target);
    const QPoint local = target->mapFrom(window, spot);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (!guard)
            return;
        const bool press = type == QEvent::MouseButtonPress;
        QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton,
                          press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Marked spontaneous and sent through the application's notify, the click passes filters
        // and handlers the way one from the window system would.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::instance()->notify(target, &event);
    }
}

// The close box: the window closes, and before the player can do anything else the event loop
// deletes a window that goes with its closing.
void clickCloseBox(QWidget* window) {
    if (!window || !window->isVisible())
        return;
    window->close();
    // Deleting at once makes the next observe() see the window as Absent rather than as a hidden
    // leftover.
    runDeferredDeletes();
}

// The scores a box can show at all.
bool possibleScore(int box, int score) {
    // What the dice add up to, every one of them thrown.
    const bool possibleSum =
        score >= gamenumbers::diceCount && score <= gamenumbers::diceCount * gamenumbers::faceCount;
    // Upper box b counts face b + 1, so its score is a multiple of b + 1 up to all dice showing
    // it. For example, box 2 may show 9 (three threes) but not 10.
    if (box < gamenumbers::upperBoxCount)
        return score >= 0 && score <= gamenumbers::diceCount * (box + 1) && score % (box + 1) == 0;
    switch (box) {
    case 6:
    case 7:
        return score == 0 || possibleSum;
    case 8:
        return score == 0 || score == gamenumbers::fullHouseScore;
    case 9:
        return score == 0 || score == gamenumbers::smallStraightScore;
    case 10:
        return score == 0 || score == gamenumbers::largeStraightScore;
    case 11:
        return score == 0 || score == gamenumbers::fiveOfAKindScore;
    case 12:
        // Every die shows at least 1, so this box cannot score 0; its lowest score is diceCount.
        return possibleSum;
    }
    return false;
}

// Adds `what` to the rules found broken unless `rule` holds.
using Require = std::function<void(bool rule, const QString& what)>;

// The turn: the dice's timers and hold boxes in step, each of them (the model of the game reads the
// roll button, the rolls, and the first die's timer and hold box).
void requireTurnRules(const BoardDriver& w, const Require& require) {
    // Die 0's interval and hold state are the reference the other dice are compared against.
    const int interval = w.timer(0)->interval();
    const bool holdsEnabled = w.hold(0)->isEnabled();
    // 0 means the dice have stopped; spinInterval means they spin.
    require(interval == 0 || interval == gamenumbers::spinInterval,
            QStringLiteral("the dice's timers have an interval of %1 ms").arg(interval));
    for (int i = 0; i < gamenumbers::diceCount; ++i) {
        const IntervalTimer* timer = w.timer(i);
        const QString die = QString::number(i);
        require(timer->interval() == interval,
                QStringLiteral("die %1 has a timer interval of its own").arg(die));
        // A held die's timer must be off, and a free die's timer on.
        require(timer->isEnabled() == !w.hold(i)->isChecked(),
                QStringLiteral("die %1: timer enabled %2 with its hold box ticked %3")
                    .arg(die)
                    .arg(timer->isEnabled())
                    .arg(w.hold(i)->isChecked()));
        require(timer->isTicking() == (timer->isEnabled() && timer->interval() > 0),
                QStringLiteral("die %1: the timer ticks against its settings").arg(die));
        require(w.hold(i)->isEnabled() == holdsEnabled,
                QStringLiteral("the hold boxes are not enabled together"));
        require(w.hold(i)->checkState() != Qt::PartiallyChecked,
                QStringLiteral("hold box %1 is half ticked").arg(die));
    }
}

// The dice: a thrown die's picture and Tag name the same face; a die never thrown shows none.
void requireDiceRules(const BoardDriver& w, const Require& require) {
    for (int i = 0; i < gamenumbers::diceCount; ++i) {
        const QString tag = w.die(i)->tag();
        const int face = w.faceOf(i);
        require(tag == (face == 0 ? QString() : QString::number(face)),
                QStringLiteral("die %1 has the picture of face %2 and the Tag \"%3\"")
                    .arg(i)
                    .arg(face)
                    .arg(tag));
        // An enabled sheet means every die has been thrown.
        require(face != 0 || !w.sheet()->isEnabled(),
                QStringLiteral("die %1 shows no face while the sheet can score it").arg(i));
    }
    // The face pictures are the hidden templates the dice copy, so each keeps its own Tag and
    // stays hidden.
    for (int k = 0; k < gamenumbers::faceCount; ++k) {
        require(w.face(k)->tag() == QString::number(k + 1) && w.face(k)->isHidden(),
                QStringLiteral("face picture %1 was changed").arg(k));
    }
}

// The sheet: a box is used exactly when its label shows a score, a score the box can give; the
// totals and the bonus follow from the scores.
void requireSheetRules(const BoardDriver& w, const Form1& form, const Require& require) {
    int upperSum = 0, sum = 0, upperUsed = 0, used = 0;
    for (int b = 0; b < gamenumbers::boxCount; ++b) {
        const QString text = w.scoreLabel(b)->text();
        // isEnabledTo ignores the sheet's own state, so a box counts as free even while the whole
        // sheet is disabled.
        const bool free = w.box(b)->isEnabledTo(w.sheet());
        const char* name = BoardDriver::sheetBoxes()[b].button;
        require(free == text.isEmpty(),
                QStringLiteral("box %1 is %2 with its label showing \"%3\"")
                    .arg(QLatin1String(name),
                         free ? QStringLiteral("free") : QStringLiteral("used"), text));
        if (text.isEmpty())
            continue;
        bool number = false;
        const int score = text.toInt(&number);
        // Comparing with the printed number rejects texts such as "07" or " 7" that toInt would
        // still read.
        require(number && QString::number(score) == text && possibleScore(b, score),
                QStringLiteral("box %1 shows \"%2\"").arg(QLatin1String(name), text));
        sum += score;
        ++used;
        if (b < gamenumbers::upperBoxCount) {
            upperSum += score;
            ++upperUsed;
        }
    }
    const bool bonus = !w.label("lblbonus")->isHidden();
    require(
        bonus == (upperSum >= gamenumbers::bonusThreshold),
        QStringLiteral("the bonus shows %1 with upper boxes worth %2").arg(bonus).arg(upperSum));
    // The bonus points count toward the total only while the bonus label shows.
    const int total = sum + (bonus ? gamenumbers::bonusPoints : 0);
    // Label9 stays empty until an upper box is used, and Label11 until any box is used.
    require(w.label("Label9")->text() == (upperUsed ? QString::number(upperSum) : QString()),
            QStringLiteral("Label9 shows \"%1\" for upper boxes worth %2")
                .arg(w.label("Label9")->text())
                .arg(upperSum));
    require(w.label("Label11")->text() == (used ? QString::number(total) : QString()),
            QStringLiteral("Label11 shows \"%1\" for boxes worth %2 and bonus %3")
                .arg(w.label("Label11")->text())
                .arg(sum)
                .arg(bonus));
    require(form.property("uppertotal").toInt() == upperSum,
            QStringLiteral("uppertotal is %1 for upper boxes worth %2")
                .arg(form.property("uppertotal").toInt())
                .arg(upperSum));
    require(form.property("total").toInt() == total,
            QStringLiteral("total is %1, the sheet is worth %2")
                .arg(form.property("total").toInt())
                .arg(total));
}

} // namespace

// Turns an event into what a player does. Ticks and menu items go through the driver directly, and
// window buttons are clicked only when that window exists.
void deliver(BoardDriver& board, const Event& event) {
    switch (event.action) {
    case Action::Roll:
        clickAsPlayer(board.rollButton());
        break;
    case Action::Hold:
        clickAsPlayer(board.hold(event.index));
        break;
    case Action::Box:
        clickAsPlayer(board.box(event.index));
        break;
    case Action::Tick:
        board.tick(event.index);
        break;
    case Action::Reset:
        board.triggerMenu("reset");
        break;
    case Action::About:
        board.triggerMenu("about");
        break;
    case Action::Aide:
        board.triggerMenu("aide");
        break;
    case Action::HelpOk:
        if (auto* ok = child<QPushButton>(onlyWindow<Form2>(), "Command1"))
            clickAsPlayer(ok);
        break;
    case Action::HelpCloseBox:
        clickCloseBox(onlyWindow<Form2>());
        break;
    case Action::AboutOk:
        if (auto* ok = child<QPushButton>(onlyWindow<Form3>(), "Command1"))
            clickAsPlayer(ok);
        break;
    case Action::AboutCloseBox:
        clickCloseBox(onlyWindow<Form3>());
        break;
    case Action::AboutDie:
        if (auto* picture = child<ImageBox>(onlyWindow<Form3>(), "Image1"))
            clickAsPlayer(picture);
        break;
    case Action::AboutPhoto:
        if (auto* picture = child<ImageBox>(onlyWindow<Form3>(), "Image2"))
            clickAsPlayer(picture);
        break;
    case Action::Idle:
        // Posted events only: the dice's timers tick only when the sequence says so.
        QCoreApplication::sendPostedEvents();
        break;
    case Action::Quit:
        board.triggerMenu("quit");
        break;
    case Action::GameCloseBox:
        // Used only from inside the event loop that endTheProgram runs.
        board.form().close();
        break;
    }
}

EventPlayer::EventPlayer() : m_board(std::make_unique<BoardDriver>()) {}

EventPlayer::~EventPlayer() = default;

// Once the program has ended, every event is refused. Otherwise, leftover script values are
// dropped, the model says how many throws the event makes, and those values are queued before the
// event is delivered. After delivery the model is moved on with the same faces, and three checks
// follow: the number of values the game drew, the model against the board, and the rules.
QStringList EventPlayer::play(const Event& event, const std::function<Throw()>& nextThrow) {
    if (m_ended)
        return {QStringLiteral("the program has already ended")};
    ScriptedRandom::Script& script = m_board->script();
    script.values.clear();
    const int drawnBefore = script.drawn;
    const int throws = m_model.throwsFor(event);
    std::vector<int> faces;
    for (int n = 0; n < throws; ++n) {
        const Throw t = nextThrow();
        script.pushValue(t.value);
        faces.push_back(t.face);
    }
    // An ending event's queued throws are never checked, because the program stops.
    if (endsSequence(event))
        return endTheProgram(event);

    deliver(*m_board, event);
    m_model.apply(event, faces);

    QStringList problems;
    if (script.drawn - drawnBefore != throws) {
        problems << QStringLiteral("the dice were thrown %1 times, expected %2")
                        .arg(script.drawn - drawnBefore)
                        .arg(throws);
    }
    problems += differences(m_model.state(), observe());
    problems += brokenRules();
    return problems;
}

// Runs the program's event loop as main() does, and ends the program from inside it. The loop
// must return 0 at once, whatever is open or spinning.
QStringList EventPlayer::endTheProgram(const Event& event) {
    // The zero-delay timer delivers the event only once exec is running, as it would under main().
    // After ten seconds without an exit, giveUp ends the loop with -1, which is reported as a
    // program that would not end.
    QTimer::singleShot(0, &m_board->form(), [this, event] { deliver(*m_board, event); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    giveUp.start(10000);
    const int exitCode = QCoreApplication::exec();
    // The sequence counts as ended even on failure, so later calls to play are refused.
    m_ended = true;
    if (exitCode == -1)
        return {QStringLiteral("the program did not end")};
    if (exitCode != 0)
        return {QStringLiteral("the program ended with status %1").arg(exitCode)};
    return {};
}

// Each step's throws are handed out in order, and once they run out code 0 (face 1, middle) is
// used. Without anyThrows, a count mismatch is reported: "tick 0 [4 5]" on a spinning die gives "2
// throws written, 1 made". The loop stops at the first step with problems, numbered from 1.
QStringList EventPlayer::play(const QList<Step>& steps, bool anyThrows) {
    for (qsizetype n = 0; n < steps.size() && !m_ended; ++n) {
        const Step& step = steps[n];
        std::size_t made = 0;
        QStringList problems = play(step.event, [&step, &made] {
            const std::size_t n = made++;
            return n < step.throws.size() ? step.throws[n] : throwFromCode(0);
        });
        if (!anyThrows && made != step.throws.size())
            problems
                << QStringLiteral("%1 throws written, %2 made").arg(step.throws.size()).arg(made);
        if (!problems.isEmpty()) {
            return {QStringLiteral("step %1 (%2): %3")
                        .arg(n + 1)
                        .arg(stepsText({step}), problems.join(QStringLiteral("; ")))};
        }
    }
    return {};
}

// Reads the board into the fields the model keeps. Spinning is judged from die 0's timer, and a
// free box's empty label becomes -1. The photo flag stays false while there is no about window.
BoardState EventPlayer::observe() const {
    const BoardDriver& w = *m_board;
    const Form1& form = m_board->form();
    BoardState s;
    s.caption = w.rollButton()->text();
    s.rollEnabled = w.rollButton()->isEnabled();
    s.rolls = form.property("rolls").toInt();
    s.spinning = w.timer(0)->interval() == gamenumbers::spinInterval;
    for (int i = 0; i < gamenumbers::diceCount; ++i) {
        s.held[i] = w.hold(i)->isChecked();
        s.faces[i] = w.faceOf(i);
    }
    s.holdsEnabled = w.hold(0)->isEnabled();
    s.sheetEnabled = w.sheet()->isEnabled();
    for (int b = 0; b < gamenumbers::boxCount; ++b) {
        const QString text = w.scoreLabel(b)->text();
        s.scores[b] = text.isEmpty() ? -1 : text.toInt();
    }
    s.subtotalText = w.label("Label9")->text();
    s.totalText = w.label("Label11")->text();
    s.bonus = !w.label("lblbonus")->isHidden();
    s.total = form.property("total").toInt();
    s.uppertotal = form.property("uppertotal").toInt();
    s.boxscore = form.property("boxscore").toInt();
    s.help = windowState<Form2>();
    s.about = windowState<Form3>();
    if (auto* photo = child<ImageBox>(onlyWindow<Form3>(), "Image2"))
        s.photo = !photo->isHidden();
    return s;
}

// Each rule that fails adds its message, so one call reports every broken rule, not just the
// first.
QStringList EventPlayer::brokenRules() const {
    const BoardDriver& w = *m_board;
    const Form1& form = m_board->form();
    QStringList broken;
    const Require require = [&broken](bool rule, const QString& what) {
        if (!rule)
            broken << what;
    };
    requireTurnRules(w, require);
    requireDiceRules(w, require);
    requireSheetRules(w, form, require);

    // The other windows: one of each at most, and the about window shows one picture.
    require(helpWindows().size() <= 1, QStringLiteral("%1 help windows").arg(helpWindows().size()));
    require(aboutWindows().size() <= 1,
            QStringLiteral("%1 about windows").arg(aboutWindows().size()));
    if (Form3* about = onlyWindow<Form3>()) {
        const bool die = !child<ImageBox>(about, "Image1")->isHidden();
        const bool photo = !child<ImageBox>(about, "Image2")->isHidden();
        // Exactly one of the two pictures must show.
        require(die != photo,
                QStringLiteral("the about window shows %1 pictures").arg(die + photo));
    }
    return broken;
}

namespace {

QtMessageHandler passOn = nullptr;

// Drops only warnings that start with that phrase; every other message goes to the handler that
// was in place before.
void dropWindowSystemNotes(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    passOn(type, context, message);
}

} // namespace

void silenceWindowSystemNotes() {
    // The check keeps a second call from installing the filter again and making it pass messages
    // on to itself.
    if (!passOn)
        passOn = qInstallMessageHandler(dropWindowSystemNotes);
}
