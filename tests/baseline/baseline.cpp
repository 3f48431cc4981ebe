// SPDX-License-Identifier: GPL-3.0-or-later
#include "baseline.h"

#include <string>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTest>
#include <QWidget>

namespace baseline {

namespace {

// One format on both sides, so that a picture read back from its PNG compares equal.
QImage normalised(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    out.setDevicePixelRatio(1.0);
    return out;
}

bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

bool writePng(const QImage& image, const QString& path, QString& why)
{
    // The pictures are kept in the repository: no alpha channel where every pixel is
    // opaque (it reads back the same), and PNG's strongest compression (quality 0).
    const QImage out = opaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !out.save(&file, "PNG", 0) || !file.commit()) {
        why = QStringLiteral("could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QString hex(QRgb p)
{
    return QStringLiteral("#%1").arg(p & 0xffffffffu, 8, 16, QLatin1Char('0'));
}

// Differing pixels red; the rest the baseline, faded towards white so the red stands out.
QImage diffPicture(const QImage& expected, const QImage& actual)
{
    QImage diff(expected.size(), QImage::Format_ARGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y);
            if (e != actual.pixel(x, y)) {
                diff.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                const int g = 191 + qGray(e) / 4;
                diff.setPixel(x, y, qRgb(g, g, g));
            }
        }
    return diff;
}

// What went wrong in writing a mismatch's pictures, for the failure message.
std::string note(const QString& why)
{
    return why.isEmpty() ? std::string() : " (" + why.toStdString() + ")";
}

bool oneColour(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

} // namespace

QString dataFolder()
{
    return QStringLiteral(SUITE_BASELINE_DATA);
}

QString failureFolder()
{
    return QStringLiteral(SUITE_BASELINE_FAILURES);
}

bool updating()
{
    return qEnvironmentVariable("SUITE_BASELINE_UPDATE") == QLatin1String("1");
}

QImage grabWindow(QWidget& window)
{
    // A steady text cursor, so that the picture does not depend on when in its blink it
    // was taken; the window active, so that its focus shows as a user sees it.
    QApplication::setCursorFlashTime(0);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    // Some drawing finishes late (a text view lays its document out in steps, the
    // scroll bar following): the picture is taken once two grabs apart agree.
    QImage picture = window.grab().toImage();
    for (int attempt = 0; attempt < 40; ++attempt) {
        QTest::qWait(50);
        QImage again = window.grab().toImage();
        if (again == picture)
            break;
        picture = std::move(again);
    }
    return picture;
}

::testing::AssertionResult matchesBaseline(const QString& name, const QImage& picture)
{
    if (picture.isNull())
        return ::testing::AssertionFailure() << name.toStdString()
                                             << ": no picture (nothing drawn, or the window did not become active)";
    if (picture.devicePixelRatio() != 1.0)
        return ::testing::AssertionFailure() << name.toStdString() << ": drawn at device pixel ratio "
                                             << picture.devicePixelRatio() << ", not 1";
    const QImage actual = normalised(picture);
    // A picture of one colour is a capture that went wrong, never a window or a page.
    if (oneColour(actual))
        return ::testing::AssertionFailure() << name.toStdString() << ": the picture is blank, all "
                                             << hex(actual.pixel(0, 0)).toStdString();
    const QString basePath = QDir(dataFolder()).filePath(name + QStringLiteral(".png"));
    QString why;
    if (updating()) {
        if (!writePng(actual, basePath, why))
            return ::testing::AssertionFailure() << why.toStdString();
        return ::testing::AssertionSuccess() << "written " << basePath.toStdString();
    }

    const QString actualPath = QDir(failureFolder()).filePath(name + QStringLiteral(".actual.png"));
    const QString diffPath = QDir(failureFolder()).filePath(name + QStringLiteral(".diff.png"));
    QImage expected;
    if (!QFileInfo::exists(basePath) || !expected.load(basePath)) {
        writePng(actual, actualPath, why);
        return ::testing::AssertionFailure()
               << name.toStdString() << ": no baseline picture " << basePath.toStdString()
               << " (the picture drawn is " << actualPath.toStdString()
               << "; SUITE_BASELINE_UPDATE=1 writes the baselines)" << note(why);
    }
    expected = normalised(expected);
    if (expected.size() != actual.size()) {
        writePng(actual, actualPath, why);
        return ::testing::AssertionFailure()
               << name.toStdString() << ": drawn " << actual.width() << " x " << actual.height()
               << " pixels, the baseline is " << expected.width() << " x " << expected.height()
               << "; the picture drawn: " << actualPath.toStdString() << note(why);
    }

    qint64 differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const QRgb* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x)
            if (e[x] != a[x] && differing++ == 0)
                first = {x, y};
    }
    if (differing == 0) {
        // The folder shows only the pictures that differ now.
        QFile::remove(actualPath);
        QFile::remove(diffPath);
        return ::testing::AssertionSuccess();
    }

    writePng(actual, actualPath, why);
    writePng(diffPicture(expected, actual), diffPath, why);
    return ::testing::AssertionFailure()
           << name.toStdString() << ": " << differing << " of " << qint64(actual.width()) * actual.height()
           << " pixels differ from " << basePath.toStdString() << ", the first at (" << first.x() << ", "
           << first.y() << "): baseline " << hex(expected.pixel(first)).toStdString() << ", drawn "
           << hex(actual.pixel(first)).toStdString() << "; the picture drawn: " << actualPath.toStdString()
           << ", the differences: " << diffPath.toStdString() << note(why);
}

} // namespace baseline
