// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a denser screen, at twice the density or at a fractional scale (QT_SCALE_FACTOR, 2 unless
// set), the window is the board's size times the scale, and the dice and their frames are drawn at
// that resolution, not blown up from their 1x pictures.

#include "pictures/diepictures.h"
#include "support/boarddriver.h"
#include "widgets/appearance.h"
#include "widgets/imagebox.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

// The picture as the widget should show it: drawn directly at the grabbed size over the grey
// that lies behind it.
QImage expectedOnGrey(const QImage& picture) {
    QImage expected(picture.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(appearance::lightGrey);
    QPainter painter(&expected);
    painter.drawImage(0, 0, picture);
    return expected;
}

// The largest difference of any colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

qreal scale() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

QImage grabbed(QWidget* widget) { return widget->grab().toImage(); }

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    // Each face in turn, on all five dice and scored between turns, shows sharp on the middle die.
    void diceAreDrawnAtTheScreenResolution() {
        BoardDriver board;
        QCOMPARE(board.form().devicePixelRatioF(), scale());
        const QSize size = board.die(2)->size() * scale();
        for (int face = 1; face <= gamenumbers::faceCount; ++face) {
            board.roll({face, face, face, face, face});
            const QImage shown = grabbed(board.die(2));
            QCOMPARE(shown.size(), size);

            const QImage sharp = expectedOnGrey(pictures::drawDieFace(face, size));
            const int difference = largestDifference(shown, sharp);
            QVERIFY2(difference <= 2,
                     qPrintable(QStringLiteral("face %1: %2").arg(face).arg(difference)));

            // A 1x picture blown up differs plainly: the comparison above can tell them apart.
            const QImage blownUp =
                expectedOnGrey(pictures::drawDieFace(face, board.die(2)->size())
                                   .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            QVERIFY2(largestDifference(blownUp, sharp) > 40, qPrintable(QString::number(face)));
            board.clickBox(BoardDriver::sheetBoxes()[face - 1].button);
        }
    }

    void framesAreDrawnAtTheScreenResolution() {
        BoardDriver board;
        auto* frame = board.form().findChild<ImageBox*>(QStringLiteral("Image1(0)"));
        QVERIFY(frame);
        // The frame is shown at its natural size; a die sits over its middle, so compare its band.
        const QSize size = frame->size() * scale();
        const QRect band(0, 0, size.width(), size.height() / 8);
        const QImage whole = grabbed(frame);
        QCOMPARE(whole.size(), size);
        const int difference = largestDifference(
            whole.copy(band), expectedOnGrey(pictures::drawDieFrame(size)).copy(band));
        QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
    }

    // The board keeps its size in pixels at 96 dots an inch (6720 twips wide), times the scale.
    void windowIsTheBoardTimesTheScale() {
        BoardDriver board;
        QCOMPARE(board.form().width(), 448);
        QCOMPARE(grabbed(&board.form()).size(), board.form().size() * scale());
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    // The static Qt for Windows has its own platform only, which scales the same way.
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_highdpi.moc"
