// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ending the program at any moment ends it cleanly. Each named sequence that ends the program
// starts this test again as a child process that runs the game as main() does (an application, the
// game window with the system's random source, the event loop), plays the sequence's steps in that
// event loop while the dice spin under their real timers, and ends it with "Quitter" or a close
// box. The child must exit with status 0,
// which it only does when the event loop returned 0 and every window, the help and about windows
// included, was destroyed without a fault (and, under the sanitizers, without a leak), and it must
// print no warning on the way out.

#include "support/eventplayer.h"
#include "support/namedsequences.h"
#include "widgets/intervaltimer.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The child: the game as main() runs it, with the system's random source, and the steps played
// one by one from inside its event loop; "idle" lets the loop run for a tenth of a second.
int playInChild(int argc, char** argv, const QString& text) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    BoardDriver board(makeSystemRandomSource());

    int ticks = 0;
    for (IntervalTimer* timer : board.form().findChildren<IntervalTimer*>())
        QObject::connect(timer, &IntervalTimer::tick, [&ticks] { ++ticks; });
    const QList<Step> steps = stepsFromText(text);
    std::function<void(qsizetype)> playFrom = [&](qsizetype n) {
        if (n == steps.size())
            return;
        const int wait = steps[n].event.action == Action::Idle ? 100 : 0;
        QTimer::singleShot(wait, &board.form(), [&, n] {
            deliver(board, steps[n].event);
            playFrom(n + 1);
        });
    };
    playFrom(0);
    // Should the program not end, give up with a status the test rejects.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });

    const int status = QApplication::exec();
    std::printf("ticks %d\n", ticks);
    std::fflush(stdout);
    return status;
}

// Whether the dice must have ticked in the child (a tick threw, or the event loop ran while they
// spun), and whether they spun at all, by the model of the game.
std::pair<bool, bool> ticksIn(const QList<Step>& steps) {
    BoardModel model;
    bool ticked = false, spun = false;
    for (const Step& step : steps) {
        const bool spinning = model.state().spinning;
        spun = spun || spinning;
        ticked = ticked || (step.event.action == Action::Idle && spinning) ||
                 (step.event.action == Action::Tick && !step.throws.empty());
        std::vector<int> faces;
        for (const Throw& t : step.throws)
            faces.push_back(t.face);
        if (!endsSequence(step.event))
            model.apply(step.event, faces);
    }
    return {ticked, spun};
}

// What a window system without a screen says for itself, and the lines of a memory checker the
// child may run under (its verdict is the exit status); anything else on the way out is news.
bool isExpectedNote(const QString& line) {
    static const QRegularExpression checker(QStringLiteral("^==\\d+== "));
    return line.isEmpty() || line.startsWith(QLatin1String("QStandardPaths: ")) ||
           line.startsWith(QLatin1String("This plugin does not support")) ||
           checker.match(line).hasMatch();
}

} // namespace

class ShutdownTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithStatusZero_data() { addSequenceRows(true); }

    void endsWithStatusZero() {
        QFETCH(QString, steps);
        const auto [ticked, spun] = ticksIn(stepsFromText(steps));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play"), steps});
        // A child that could not start (here, one the kernel cannot run) says why.
        QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(errors));
        QVERIFY2(child.exitCode() == 0,
                 qPrintable(QStringLiteral("status %1\n%2").arg(child.exitCode()).arg(errors)));

        for (const QString& line : errors.split(u'\n'))
            QVERIFY2(isExpectedNote(line), qPrintable(line));
        const QString ticks = output.section(QStringLiteral("ticks "), 1).trimmed();
        QVERIFY2(!ticks.isEmpty(), qPrintable(output));
        if (ticked)
            QVERIFY2(ticks.toInt() > 0, "the dice never spun");
        else if (!spun)
            QCOMPARE(ticks.toInt(), 0);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--play") == 0)
        return playInChild(1, argv, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    ShutdownTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_shutdown.moc"
