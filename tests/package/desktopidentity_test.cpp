// SPDX-License-Identifier: GPL-3.0-or-later
// The programs name themselves to the desktop by their application ids, the names under
// which the package installs their entries and icons, and their windows carry those icons.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>
#include <gtest/gtest.h>
#include "platform/desktopidentity.h"

namespace {

const char* const programs[] = {"orlinde", "tallowin", "varnaby"};

// The installed icon file drawn straight from the package's source, on a transparent square.
QImage packagedIcon(const QString& program, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QDir(QStringLiteral(SUITE_PACKAGING_DIR)).filePath(QStringLiteral("icons/%1.svg").arg(program)));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// What the program's windows show as their icon at `side` pixels.
QImage windowIcon(int side)
{
    QWidget window;
    return window.windowIcon().pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class DesktopIdentity : public ::testing::Test {
protected:
    void TearDown() override
    {
        QGuiApplication::setDesktopFileName(savedName_);
        QApplication::setWindowIcon(savedIcon_);
    }

private:
    QString savedName_ = QGuiApplication::desktopFileName();
    QIcon savedIcon_ = QApplication::windowIcon();
};

} // namespace

TEST_F(DesktopIdentity, EachProgramNamesItsDesktopEntryAndItsWindowsCarryItsIcon)
{
    for (const char* name : programs) {
        const QString program = QLatin1String(name);
        const QString id = QStringLiteral(SUITE_APP_ID_PREFIX ".") + program;
        EXPECT_EQ(platform::applicationId(program), id);
        platform::announceToDesktop(program);
        EXPECT_EQ(QGuiApplication::desktopFileName(), id) << name;
        ASSERT_FALSE(QApplication::windowIcon().isNull()) << name;
        EXPECT_EQ(windowIcon(48), packagedIcon(program, 48)) << name << ": the window icon is not the packaged icon";
    }
}

TEST_F(DesktopIdentity, AProgramWithoutAnIconOfItsOwnKeepsTheWindowsIconAsItWas)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon before(red);
    QApplication::setWindowIcon(before);
    platform::announceToDesktop(QStringLiteral("no-such-program"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(SUITE_APP_ID_PREFIX ".no-such-program"));
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), before.cacheKey());
}
