// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: its text, which nobody can edit, and its life as a single modeless window.

#include "support/boarddriver.h"
#include "support/namedsequences.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

QPlainTextEdit* textBox(Form2* window) {
    return window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
}

// Scrolls the text box some way down and returns where it stands.
int scrollDown(QPlainTextEdit* text) {
    QScrollBar* bar = text->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    return bar->value();
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        board = std::make_unique<BoardDriver>();
        help = board->openHelp();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
    }

    void cleanup() {
        board.reset();
        QVERIFY(helpWindows().isEmpty());
    }

    // The whole text, what follows the last line break too, line by line and character for
    // character, each line a paragraph of the box (plain text would pass a non-breaking space for a
    // blank and a line separator for a break): a difference names the first line that differs,
    // counted from 0.
    void textMatchesTheRules() {
        QFile fixture(QFINDTESTDATA("fixtures/helptext.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QStringList paragraphs;
        for (QTextBlock block = textBox(help)->document()->begin(); block.isValid();
             block = block.next())
            paragraphs << block.text();
        QCOMPARE(paragraphs, QString::fromUtf8(fixture.readAll()).split(u'\n'));
    }

    // Lines wrap at the box's width, even the rules, which have no blank to break at: nothing is
    // ever hidden past the right edge.
    void everyLineFitsTheBox() {
        QPlainTextEdit* text = textBox(help);
        const qreal width = text->viewport()->width();
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i)
                QVERIFY2(layout->lineAt(i).naturalTextWidth() <= width, qPrintable(block.text()));
        }
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
    }

    void windowFrame() {
        QCOMPARE(help->windowTitle(), QStringLiteral("Aidez-moi!"));
        QCOMPARE(help->size(), QSize(369, 378));
        QVERIFY(isFixedWindow(*help));
    }

    // The text box takes the focus first, and Tab moves it on to "ok" rather than into the text.
    void focusOrder() {
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), textBox(help));
        QTest::keyClick(textBox(help), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    }

    void textCannotBeEdited() { QCOMPARE(keysThatEdit(textBox(help)).join(u','), QString()); }

    void dropChangesNothing() { QVERIFY(!dropEdits(textBox(help))); }

    void oneWindowAfterTwoOpenings() {
        QCOMPARE(board->openHelp(), help.data());
        QCOMPARE(helpWindows().size(), 1);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        QCOMPARE(help->parentWidget(), nullptr);
        QCOMPARE(help->windowModality(), Qt::NonModal);
    }

    void okHidesAndKeepsScrollPosition() {
        const int scrolled = scrollDown(textBox(help));
        QVERIFY(scrolled > 0);
        board->click(help->findChild<QPushButton*>(QStringLiteral("Command1")));
        QVERIFY(help->isHidden());
        runDeferredDeletes();
        QVERIFY2(help, "ok must hide the window, not destroy it");

        QCOMPARE(board->openHelp(), help.data());
        QVERIFY(help->isVisible());
        QCOMPARE(textBox(help)->verticalScrollBar()->value(), scrolled);
    }

    void closeBoxDestroysAndReopensAtTop() {
        QVERIFY(scrollDown(textBox(help)) > 0);
        QVERIFY(help->close());
        runDeferredDeletes();
        QVERIFY(!help);
        QVERIFY(helpWindows().isEmpty());

        Form2* fresh = board->openHelp();
        QVERIFY(fresh);
        QVERIFY(QTest::qWaitForWindowExposed(fresh));
        QCOMPARE(textBox(fresh)->verticalScrollBar()->value(), 0);
        QCOMPARE(textBox(fresh)->toPlainText().count(u'\n'), 65);
    }

    void reopenedBeforeTheClosedWindowIsGone() {
        // Closed by its close box, the window is deleted only when the event loop comes round;
        // asked for again before that, a fresh window must show, not the one about to go.
        QVERIFY(scrollDown(textBox(help)) > 0);
        QVERIFY(help->close());
        Form2* fresh = board->openHelp();
        runDeferredDeletes();
        QVERIFY(fresh);
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(helpWindows().first(), fresh);
        QVERIFY(fresh->isVisible());
        QCOMPARE(textBox(fresh)->verticalScrollBar()->value(), 0);
    }

    // The window is modeless: the game goes on under it, on a game of its own checked step by step
    // against the model of the game.
    void gameGoesOnWhileHelpIsOpen() {
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        board.reset();
        playSteps(u"Aide, roll, roll [2 3 4 5 6], hold 0, roll, tick 1 [1]");
    }

    // Hidden, it goes when the game window goes: played on a game of its own, checked step by step
    // against the model of the game.
    void windowGoesWithTheGame() {
        board.reset();
        playSteps(u"Aide, help ok");
    }

private:
    std::unique_ptr<BoardDriver> board;
    QPointer<Form2> help;
};

QTEST_MAIN(HelpWindowTest)
#include "test_helpwindow.moc"
