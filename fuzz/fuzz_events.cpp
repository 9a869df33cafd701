// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's actions as bytes: every byte is one event of the alphabet the random sequence test
// draws from (its code modulo the alphabet's size), and every throw an event makes takes the next
// byte as its face. The events are played on the real windows and checked against the same model
// and rules; any disagreement stops the run with the events that led to it.
//
// `--write-seeds FOLDER` writes the named sequences there as inputs, a file each, and ends: the
// fuzzer starts from them.

#include "support/eventplayer.h"
#include "support/namedsequences.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Longer inputs add little: a game takes a few hundred events.
constexpr std::size_t maxEvents = 4096;

void writeSeeds(const QString& folder) {
    QDir().mkpath(folder);
    static const QRegularExpression blanks(QStringLiteral("[^a-z0-9]+"));
    for (const NamedSequence& sequence : namedSequences()) {
        const QString name = QString::fromUtf8(sequence.name).toLower().replace(blanks, "-");
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(fuzzInput(stepsFromText(sequence.steps))) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
    std::exit(0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc == 3 && qstrcmp((*argv)[1], "--write-seeds") == 0)
        writeSeeds(QString::fromLocal8Bit((*argv)[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    silenceWindowSystemNotes();
    // The fuzzer's own options are no business of the application's.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    // It lives as long as the process: at exit Qt's own globals go before any static object of
    // ours could, and an application object destroyed after them crashes.
    static QApplication* application = new QApplication(qtArgc, qtArgv);
    (void)application;
    QApplication::setStyle(QStringLiteral("Fusion"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Event>& alphabet = eventAlphabet();
    std::size_t at = 0;
    auto nextThrow = [&] { return throwFromCode(at < size ? data[at++] : 0u); };

    QStringList played;
    {
        EventPlayer player;
        while (at < size && played.size() < static_cast<qsizetype>(maxEvents) && !player.ended()) {
            const Event event = alphabet[data[at++] % alphabet.size()];
            played << eventName(event);
            const QStringList problems = player.play(event, nextThrow);
            if (!problems.isEmpty()) {
                std::fprintf(stderr, "after %lld events (%s):\n  %s\n",
                             static_cast<long long>(played.size()),
                             qPrintable(played.join(QStringLiteral(", "))),
                             qPrintable(problems.join(QStringLiteral("\n  "))));
                std::abort();
            }
        }
    }
    if (!helpWindows().isEmpty() || !aboutWindows().isEmpty()) {
        std::fprintf(stderr, "a help or about window outlived the game window\n");
        std::abort();
    }
    return 0;
}
