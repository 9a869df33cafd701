// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told about the board.

#include "accessibility/accessibility.h"
#include "accessibility/announcer.h"
#include "support/boarddriver.h"
#include "widgets/imagebox.h"
#include "widgets/intervaltimer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace {

QString spokenName(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// What the board tells a screen reader, in order: "name X" when the control named X reads a new
// text, "say ..." for each message.
class Transcript {
public:
    Transcript() {
        s_lines = &m_lines;
        accessibility::setListener(record);
    }
    ~Transcript() {
        accessibility::setListener(nullptr);
        s_lines = nullptr;
    }
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // What was told since the last call, once the messages due went out.
    QStringList take() {
        QCoreApplication::sendPostedEvents();
        return std::exchange(m_lines, {});
    }

private:
    static void record(QAccessibleEvent* event) {
        QObject* object = event->object();
#if KAZOUMI_ANNOUNCEMENT_EVENT
        if (event->type() == QAccessible::Announcement)
            *s_lines << "say " + static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
        // The message shows as the name of the announcer's status line.
        if (auto* announcer = qobject_cast<Announcer*>(object);
            announcer && event->type() == QAccessible::ObjectShow)
            *s_lines << "say " + announcer->message();
#endif
        if (event->type() == QAccessible::NameChanged && !qobject_cast<Announcer*>(object))
            *s_lines << "name " + object->objectName();
    }

    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The menu too, by a word: its caption is "    [[Menu]]".
    void everyControlHasAName() {
        BoardDriver board;
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(board.form().menuBar());
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Menu"));
        QCOMPARE(static_cast<QAction*>(bar->child(0)->object())->text(),
                 QStringLiteral("    [[Menu]]"));
        for (QAbstractButton* control : board.form().findChildren<QAbstractButton*>()) {
            if (control->isVisibleTo(&board.form())) // not the menu bar's hidden overflow button
                QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
        }
    }

    void holdBoxesNameTheirDie() {
        BoardDriver board;
        for (int i = 0; i < gamenumbers::diceCount; ++i) {
            QCOMPARE(spokenName(board.hold(i)), QStringLiteral("Garder le dé %1").arg(i + 1));
            QCOMPARE(QAccessible::queryAccessibleInterface(board.hold(i))->role(),
                     QAccessible::CheckBox);
        }

        // Once thrown, a hold box also tells its die's face; it reports and takes its tick as a
        // check box does.
        board.roll({4, 1, 6, 2, 5});
        QCOMPARE(spokenName(board.hold(2)), QStringLiteral("Garder le dé 3 : 6"));
        QAccessibleInterface* hold = QAccessible::queryAccessibleInterface(board.hold(2));
        QVERIFY(hold->state().checkable);
        QVERIFY(!hold->state().checked);
        hold->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(board.hold(2)->isChecked());
        QVERIFY(hold->state().checked);
        QVERIFY(!board.timer(2)->isEnabled());
    }

    void diceReportTheirFace() {
        BoardDriver board;
        QCOMPARE(spokenName(board.die(0)), QStringLiteral("Dé 1 : pas encore lancé"));
        board.roll({4, 1, 6, 2, 5});
        const int faces[gamenumbers::diceCount] = {4, 1, 6, 2, 5};
        for (int i = 0; i < gamenumbers::diceCount; ++i)
            QCOMPARE(spokenName(board.die(i)),
                     QStringLiteral("Dé %1 : %2").arg(i + 1).arg(faces[i]));

        // The text follows the die while it spins, without being told.
        board.clickRoll();
        board.script().pushFace(3);
        QVERIFY(board.tick(2));
        QCOMPARE(spokenName(board.die(2)), QStringLiteral("Dé 3 : 3"));
    }

    // Each box and its label tell what they are and, once used, what the box took: one box a turn,
    // each scoring the same dice. Per box: "button / label before -> label / button after".
    void scoreFields() {
        const struct {
            const char* box;
            const char* field;
            QString name;
            QString points;
        } fields[] = {
            {"un", "Label1", "Case des 1", "2 points"},
            {"six", "Label6", "Case des 6", "6 points"},
            {"par3", "Label3par", "Case 3 pareils", "0 point"},
            {"suit4", "Labels4", "Case Suite (4)", "0 point"},
            {"kazoumi", "Labelkaz", "Case KAZOUMI!", "0 point"},
            {"chance", "Labelchance", "Case Chance", "16 points"},
        };
        BoardDriver board;
        QStringList told, expected;
        for (const auto& [box, field, name, points] : fields) {
            const QString before =
                spokenName(board.button(box)) + " / " + spokenName(board.label(field));
            board.roll({1, 1, 3, 5, 6});
            board.clickBox(box);
            // The used box says what it took too.
            told << before + " -> " + spokenName(board.label(field)) + " / " +
                        spokenName(board.button(box));
            const QString scored = name + " : " + points;
            expected << name + " / " + name + " : libre -> " + scored + " / " + scored;
        }
        QCOMPARE(told, expected);
    }

    void totalsReportTheirValue() {
        BoardDriver board;
        QCOMPARE(spokenName(board.label("Label11")), QStringLiteral("Total : 0 point"));
        board.roll({5, 5, 2, 5, 1});
        board.clickBox("cinq");
        QCOMPARE(spokenName(board.label("Label9")), QStringLiteral("Sous-total : 15 points"));
        QCOMPARE(spokenName(board.label("Label11")), QStringLiteral("Total : 15 points"));
    }

    void helpAndAboutWindowsAreNamed() {
        BoardDriver board;
        const std::pair<const char*, QWidget*> windows[] = {{"help", board.openHelp()},
                                                            {"about", board.openAbout()}};
        for (const auto& [windowName, window] : windows) {
            QVERIFY2(window, windowName);
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if ((widget->focusPolicy() & Qt::TabFocus) || qobject_cast<ImageBox*>(widget))
                    QVERIFY2(!spokenName(widget).isEmpty(), qPrintable(widget->objectName()));
            }
        }
    }

    void aboutPicturesCanBePressed() {
        BoardDriver board;
        Form3* about = board.openAbout();
        QVERIFY(about);
        auto* die = about->findChild<ImageBox*>(QStringLiteral("Image1"));
        auto* photo = about->findChild<ImageBox*>(QStringLiteral("Image2"));
        QAccessibleActionInterface* press =
            QAccessible::queryAccessibleInterface(die)->actionInterface();
        QVERIFY(press);
        QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
        press->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(die->isHidden());
        QVERIFY(!photo->isHidden());
        QAccessible::queryAccessibleInterface(photo)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(!die->isHidden());
        QVERIFY(photo->isHidden());
    }

    // Space on a box, then on "go!": the focus never ends on a disabled control or on none. A new
    // game starts at "go!", or at the first box when no roll is left.
    void focusStaysOnTheBoard() {
        BoardDriver board;
        board.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.form()));
        QVERIFY(!board.rollButton()->accessibleDescription().isEmpty());
        board.roll({1, 2, 3, 4, 5});
        board.button("six")->setFocus();
        QTest::keyClick(board.button("six"), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), board.rollButton());
        QCoreApplication::processEvents(); // the description, said once, is gone
        QVERIFY(board.rollButton()->accessibleDescription().isEmpty());
        board.triggerMenu("reset");
        QCOMPARE(QApplication::focusWidget(), board.rollButton());
        for (int roll = 0; roll < 3; ++roll)
            board.roll({6, 6, 6, 6, 6});
        board.triggerMenu("reset");
        QCOMPARE(QApplication::focusWidget(), board.button("un"));
    }

    // Word for word and in order, what a screen reader is told through a turn: the caption of the
    // focused roll button where Qt does not say it, then after each stop a new name for each die
    // that moved and its hold box (none for a held die) and the five faces, all in one message with
    // the end of the rolls after the third.
    void toldAsTheTurnGoes() {
        BoardDriver board;
        board.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.form()));
        Transcript told;
        // A click on "go!", the dice spinning to `faces`, a click on "stop": what was told.
        const auto roll = [&board, &told](std::initializer_list<int> faces) {
            board.clickRoll();
            QStringList said = told.take();
            for (const int face : faces)
                board.script().pushFace(face);
            board.tickAll();
            board.clickRoll();
            return said + told.take();
        };
        const QStringList stop =
            KAZOUMI_CAPTION_SAID_BY_QT ? QStringList() : QStringList{"say stop"};
        const QStringList moved{"name Image2(0)", "name Check1(0)", "name Image2(2)",
                                "name Check1(2)", "name Image2(4)", "name Check1(4)"};
        const QStringList all{"name Image2(0)", "name Check1(0)", "name Image2(1)",
                              "name Check1(1)", "name Image2(2)", "name Check1(2)",
                              "name Image2(3)", "name Check1(3)", "name Image2(4)",
                              "name Check1(4)"};
        QCOMPARE(roll({1, 2, 3, 4, 5}), stop + all + QStringList{"say Dés : 1, 2, 3, 4, 5."});
        board.clickHold(1);
        board.clickHold(3);
        QCOMPARE(told.take(), QStringList());
        QCOMPARE(roll({6, 6, 6}),
                 stop + moved + QStringList{"say Dés : 6, 2 gardé, 6, 4 gardé, 6."});
        QCOMPARE(roll({5, 5, 5}), stop + moved +
                                      QStringList{"say Dés : 5, 2 gardé, 5, 4 gardé, 5. Les trois "
                                                  "lancers sont joués : choisissez une case."});
    }

    // What a commit tells: the box's new name, its score and the total; the bonus with the score
    // that earns it; the end of the game with the last score; a new game, with every box renamed.
    void toldAsTheGameGoes() {
        BoardDriver board;
        Transcript told;
        // Three of each face in the upper boxes make the bonus, at the last; then a small straight.
        QStringList said;
        for (const BoardDriver::SheetBox& box : BoardDriver::sheetBoxes()) {
            const int face = static_cast<int>(said.size()) + 1;
            const int other = face % gamenumbers::faceCount + 1;
            if (face <= gamenumbers::upperBoxCount)
                board.roll({face, face, face, other, other});
            else
                board.roll({1, 2, 3, 4, 6});
            told.take();
            board.clickBox(box.button);
            const QStringList commit = told.take();
            QCOMPARE(commit.size(), 2);
            QCOMPARE(commit.first(), QStringLiteral("name ") + box.button);
            said << commit.last();
        }
        QCOMPARE(said[0], QStringLiteral("say Case des 1 : 3 points. Total : 3 points."));
        QCOMPARE(said[5], QStringLiteral("say Case des 6 : 18 points. bonus 35 points. Total : 98 "
                                         "points."));
        QCOMPARE(said.last(), QStringLiteral("say Case Chance : 16 points. Total : 144 points. "
                                             "Partie terminée : 144 points."));

        board.triggerMenu("reset");
        QStringList renamed;
        for (const BoardDriver::SheetBox& box : BoardDriver::sheetBoxes())
            renamed << QStringLiteral("name ") + box.button;
        QCOMPARE(told.take(), renamed + QStringList{"say Nouvelle partie."});
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
