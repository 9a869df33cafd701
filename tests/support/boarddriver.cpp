// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boarddriver.h"

#include "widgets/imagebox.h"
#include "widgets/intervaltimer.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimerEvent>

// m_script is declared before m_form, so it already exists when the default ScriptedRandom takes
// its share of it, and faces pushed through script() are the ones the board throws. When a random
// source is passed in, the board never reads the script.
BoardDriver::BoardDriver(std::unique_ptr<RandomSource> random)
    : m_script(std::make_shared<ScriptedRandom::Script>()),
      m_form(std::make_unique<Form1>(random ? std::move(random)
                                            : std::make_unique<ScriptedRandom>(m_script))) {
    // Shown like the real window, but no event loop runs between the test's steps, so the only
    // ticks are the ones the test delivers.
    m_form->show();
    // A board that is never exposed only draws a warning, and the lookups below still run.
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qWarning("the board was never exposed");
    m_roll = button("Command1");
    m_sheet = m_form->findChild<QWidget*>(QStringLiteral("Frame1"));
    // Holds and dice are named from 0 but timers from 1: die i runs Timer(i+1), so die 0 runs
    // Timer1.
    for (int i = 0; i < gamenumbers::diceCount; ++i) {
        m_holds[i] = m_form->findChild<QCheckBox*>(QStringLiteral("Check1(%1)").arg(i));
        m_dice[i] = m_form->findChild<ImageBox*>(QStringLiteral("Image2(%1)").arg(i));
        m_timers[i] = m_form->findChild<IntervalTimer*>(QStringLiteral("Timer%1").arg(i + 1));
    }
    // Face pictures are indexed from 0 while faces count from 1, and faceOf adds the 1 back.
    for (int k = 0; k < gamenumbers::faceCount; ++k)
        m_faces[k] = m_form->findChild<ImageBox*>(QStringLiteral("Image3(%1)").arg(k));
    for (int b = 0; b < gamenumbers::boxCount; ++b) {
        m_boxes[b] = button(sheetBoxes()[b].button);
        m_scoreLabels[b] = label(sheetBoxes()[b].label);
    }
}

QPushButton* BoardDriver::button(const char* name) const {
    auto* widget = m_form->findChild<QPushButton*>(QLatin1String(name));
    // The assertion catches a misspelt name in debug builds; where assertions are compiled out, a
    // missing widget comes back as null.
    Q_ASSERT_X(widget, "BoardDriver::button", name);
    return widget;
}

QLabel* BoardDriver::label(const char* name) const {
    auto* widget = m_form->findChild<QLabel*>(QLatin1String(name));
    Q_ASSERT_X(widget, "BoardDriver::label", name);
    return widget;
}

void BoardDriver::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void BoardDriver::triggerMenu(const char* name) {
    auto* item = m_form->findChild<QAction*>(QLatin1String(name));
    Q_ASSERT_X(item, "BoardDriver::triggerMenu", name);
    item->trigger();
}

// Null when the item opened no window, and also when more than one help window now exists, such as
// one left over from an earlier call.
Form2* BoardDriver::openHelp() {
    triggerMenu("aide");
    const QList<Form2*> windows = helpWindows();
    return windows.size() == 1 ? windows.first() : nullptr;
}

Form3* BoardDriver::openAbout() {
    triggerMenu("about");
    const QList<Form3*> windows = aboutWindows();
    return windows.size() == 1 ? windows.first() : nullptr;
}

// The event carries the timer's own id and is sent straight to it, so the tick runs before this
// returns without any event loop; a timer that is not ticking gets nothing.
bool BoardDriver::tick(int die) {
    IntervalTimer* dieTimer = timer(die);
    if (!dieTimer->isTicking())
        return false;
    QTimerEvent event(dieTimer->tickId());
    QCoreApplication::sendEvent(dieTimer, &event);
    return true;
}

void BoardDriver::tickAll() {
    for (int i = 0; i < gamenumbers::diceCount; ++i)
        tick(i);
}

// The faces are queued before "go!" so that the ticks after it draw them, and tickAll ticks die 0
// first, so the lowest-numbered spinning die is the first to draw.
void BoardDriver::roll(std::initializer_list<int> faces) {
    for (int face : faces)
        m_script->pushFace(face);
    clickRoll();
    tickAll();
    clickRoll();
}

int BoardDriver::faceOf(int dieIndex) const {
    for (int k = 0; k < gamenumbers::faceCount; ++k) {
        // Compares the die's picture with each face image in turn; a blank die, or one matching no
        // face, gives 0, and a match with face(2) gives 3.
        if (die(dieIndex)->picture() == face(k)->picture())
            return k + 1;
    }
    return 0;
}

QString BoardDriver::tagOf(int dieIndex) const { return die(dieIndex)->tag(); }

QStringList keysThatEdit(QPlainTextEdit* text) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"letter", Qt::Key_X, {}},
        {"blank", Qt::Key_Space, {}},
        {"return", Qt::Key_Return, {}},
        {"tab", Qt::Key_Tab, {}},
        {"backspace", Qt::Key_Backspace, {}},
        {"delete", Qt::Key_Delete, {}},
        {"paste", Qt::Key_V, Qt::ControlModifier},
        {"paste with insert", Qt::Key_Insert, Qt::ShiftModifier},
        {"cut", Qt::Key_X, Qt::ControlModifier},
        {"undo", Qt::Key_Z, Qt::ControlModifier},
    };
    const QString before = text->toPlainText();
    // A non-empty clipboard makes every paste a change the box would show if it accepted one.
    QGuiApplication::clipboard()->setText(QStringLiteral("collé"));
    QStringList editedBy;
    for (const auto& [name, key, modifiers] : keys) {
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        if (!text->textCursor().hasSelection())
            return {QStringLiteral("no selection")};
        QTest::keyClick(text, key, modifiers);
        // The paste runs even after a key that changed nothing, so a key that let the box take
        // text still shows up.
        text->paste();
        // The modified flag also catches an edit that leaves the same text behind.
        if (text->toPlainText() != before || text->document()->isModified())
            editedBy << QLatin1String(name);
    }
    return editedBy;
}

bool dropEdits(QPlainTextEdit* text) {
    const QString before = text->toPlainText();
    QMimeData dropped;
    dropped.setText(QStringLiteral("déposé"));
    const QPoint middle = text->viewport()->rect().center();
    // Enter and then drop, the order a real drag delivers them, both sent to the viewport, where
    // the text box takes its mouse events.
    QDragEnterEvent enter(middle, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text->viewport(), &enter);
    QDropEvent drop(middle, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text->viewport(), &drop);
    // A box that merely accepts drops counts, even if this drop changed nothing.
    return text->acceptDrops() || text->viewport()->acceptDrops() || text->toPlainText() != before;
}
