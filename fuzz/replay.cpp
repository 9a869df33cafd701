// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays inputs of the event fuzzer without libFuzzer: each argument is a file, or a folder whose
// files are replayed in name order, and then the named sequences that the fuzzer starts from. Any
// build can run the corpus this way.

#include "support/eventalphabet.h"
#include "support/namedsequences.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(path).isDir()) {
            const QDir folder(path);
            for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
                inputs << folder.filePath(name);
        } else {
            inputs << path;
        }
    }
    const auto replay = [](const QString& name, const QByteArray& bytes) {
        std::printf("%s: %lld bytes\n", qPrintable(name), static_cast<long long>(bytes.size()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
    };
    for (const QString& input : inputs) {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(input));
            return 1;
        }
        replay(input, file.readAll());
    }
    for (const NamedSequence& sequence : namedSequences())
        replay(sequence.name, fuzzInput(stepsFromText(sequence.steps)));
    std::printf("replayed %lld inputs and %zu named sequences\n",
                static_cast<long long>(inputs.size()), namedSequences().size());
    return inputs.isEmpty() ? 1 : 0;
}
