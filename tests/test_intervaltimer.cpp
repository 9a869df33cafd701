// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The die timers tick exactly while their interval is non-zero and they are enabled.

#include "widgets/intervaltimer.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

namespace {

// Property changes applied in order: ("interval", milliseconds) or ("enabled", 0 or 1).
using Steps = QList<QPair<QString, int>>;

} // namespace

// Qt Test runs each private slot below as one test, and each `_data` slot feeds rows to the slot
// of the same name.
class IntervalTimerTest : public QObject {
    Q_OBJECT

private slots:
    // Each row lists property changes applied in order to a new timer, and whether it should tick
    // at the end; "disabled, interval, enabled" expects ticking because the enable comes after
    // interval 25.
    void ticksOnlyWithIntervalAndEnabled_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("ticking");
        QTest::newRow("fresh") << Steps{} << false;
        QTest::newRow("interval only") << Steps{{"interval", 25}} << true;
        QTest::newRow("interval then disabled") << Steps{{"interval", 25}, {"enabled", 0}} << false;
        QTest::newRow("disabled then interval") << Steps{{"enabled", 0}, {"interval", 25}} << false;
        QTest::newRow("disabled, interval, enabled")
            << Steps{{"enabled", 0}, {"interval", 25}, {"enabled", 1}} << true;
        QTest::newRow("interval back to 0") << Steps{{"interval", 25}, {"interval", 0}} << false;
        QTest::newRow("enabled with interval 0") << Steps{{"enabled", 0}, {"enabled", 1}} << false;
        QTest::newRow("interval changed while running")
            << Steps{{"interval", 25}, {"interval", 40}} << true;
    }

    void ticksOnlyWithIntervalAndEnabled() {
        QFETCH(Steps, steps);
        QFETCH(bool, ticking);
        IntervalTimer timer;
        // Properties are set by name through the meta-object, so the rows exercise the "Interval"
        // and "Enabled" properties rather than the C++ setters.
        for (const auto& [property, value] : steps) {
            if (property == QLatin1String("interval"))
                timer.setProperty("Interval", value);
            else
                timer.setProperty("Enabled", value != 0);
        }
        QCOMPARE(timer.isTicking(), ticking);
    }

    void realTicksArriveOnlyWhileRunning() {
        IntervalTimer timer;
        QSignalSpy ticks(&timer, &IntervalTimer::tick);

        // Interval 0 never ticks, however long the event loop runs.
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 0);

        timer.setInterval(5);
        // With interval 5, one tick within a second is enough to pass.
        QVERIFY(ticks.wait(1000));

        timer.setEnabled(false);
        // Ticks from the running phase are cleared so that only ticks after disabling count.
        ticks.clear();
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 0);
    }

    void staleTickAfterStopIsIgnored() {
        IntervalTimer timer;
        QSignalSpy ticks(&timer, &IntervalTimer::tick);
        timer.setInterval(25);
        // The id of the running tick is kept so that a timer event carrying it can be delivered
        // after the stop, as if it had been queued before; no tick may come of it.
        const int id = timer.tickId();
        timer.setInterval(0);
        QTimerEvent queued(id);
        QCoreApplication::sendEvent(&timer, &queued);
        QCOMPARE(ticks.count(), 0);
    }

    void negativeIntervalStops() {
        IntervalTimer timer;
        timer.setInterval(25);
        timer.setInterval(-5);
        // A negative interval reads back as 0.
        QCOMPARE(timer.interval(), 0);
        QVERIFY(!timer.isTicking());
    }
};

QTEST_MAIN(IntervalTimerTest)
#include "test_intervaltimer.moc"
