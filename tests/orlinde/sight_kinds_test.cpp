// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's own Body and UT (from the diagram's until set here), the kinds of
// sight with their latitude against the altitudes tools/almanac_latitudes.py made with
// PyEphem at known latitudes, and the log printed as one form.
#include <cmath>
#include <QFile>
#include <gtest/gtest.h>
#include "orlinde/diagraminputs.h"
#include "plotline/plotitem.h"
#include "platform/controls/button.h"
#include "recordingoutput.h"
#include "sight_log_fixture.h"
#include "sphere/bodynames.h"

using sightlogtest::LogBench;
using orlinde::InputText;

namespace {

// "N 38 00.2" (and what follows) as signed degrees, north positive; NaN for anything else.
double latitudeOf(const QString& text)
{
    const QStringList f = text.split(QLatin1Char(' '));
    if (f.size() < 3 || (f[0] != QLatin1String("N") && f[0] != QLatin1String("S")))
        return std::nan("");
    const double degrees = f[1].toDouble() + f[2].toDouble() / 60.0;
    return f[0] == QLatin1String("S") ? -degrees : degrees;
}

QString sided(double value, char positive, char negative)
{
    return QString::number(std::fabs(value), 'f', 4) + QLatin1Char(value < 0 ? negative : positive);
}

TEST(SightKinds, NoonAndPolarisRecoverTheLatitudesOfTheReferenceAltitudes)
{
    QFile file(QStringLiteral(ALMANAC_LATITUDES_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    LogBench b;
    int rows = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 8) << line.toStdString();
        SCOPED_TRACE(line.toStdString());
        const bool noon = f[0] == QLatin1String("noon");
        const double lat = f[3].toDouble();
        // The DR a degree and a half off, on the side that tells the Sun's bearing.
        const double dr = noon ? lat + (f[5] == QLatin1String("S") ? 1.5 : -1.5) : std::max(lat - 1.5, 0.0);
        b.ui().Lat->setText(sided(dr, 'N', 'S'));
        b.ui().lon->setText(sided(f[4].toDouble(), 'E', 'W'));
        b.s().sightKind->setText(noon ? QStringLiteral("Noon") : QStringLiteral("Polaris"));
        b.s().sightDate->setText(f[1]);
        if (!noon)
            b.s().sightUt->setText(f[2]);
        b.s().sightLimb->setText(noon ? QStringLiteral("Lower") : QStringLiteral("Centre"));
        b.s().sightHs->setText(QString());
        if (noon)
            EXPECT_EQ(b.s().sightLatitude->caption(), QStringLiteral("noon %1 UT").arg(b.s().sightUt->text().left(5)))
                << "the time to be on deck, before the sight";
        else
            EXPECT_EQ(b.s().sightLatitude->caption(), QString());
        b.s().sightHs->setText(f[7]);
        EXPECT_EQ(b.s().sightBody->text(), noon ? QStringLiteral("Sun") : QStringLiteral("Polaris"));
        const QString shown = b.s().sightLatitude->caption();
        // Within the printed tenth of a minute, as --noon and --polaris.
        EXPECT_NEAR(latitudeOf(shown), lat, 0.1001 / 60.0) << shown.toStdString();
        if (noon) {
            // The noon sight is worked at the passage, to the minute, which the UT field shows.
            EXPECT_TRUE(b.s().sightUt->text().endsWith(QLatin1String(":00"))) << b.s().sightUt->text().toStdString();
            EXPECT_TRUE(shown.endsWith(QStringLiteral("(noon %1 UT)").arg(b.s().sightUt->text().left(5))))
                << shown.toStdString();
        }
        // Copy LOP: the latitude line, azimuth 000 or 180 where the Sun bore, at the DR longitude.
        const QString lop = b.copyLop();
        const varnaby::ItemReading read = varnaby::readPlotItem(lop);
        EXPECT_EQ(read.kind, varnaby::ItemKind::Intercept) << lop.toStdString();
        EXPECT_EQ(read.course.length, 0.0) << lop.toStdString();
        EXPECT_NEAR(read.lat, latitudeOf(shown), 1e-9) << lop.toStdString();
        EXPECT_NEAR(read.lon, -f[4].toDouble(), 0.1 / 60.0) << lop.toStdString();
        const double az = varnaby::withoutFirst(varnaby::parsePlotItem(lop).azField).trimmed().toDouble();
        EXPECT_EQ(az, noon && f[5] == QLatin1String("S") ? 180.0 : 0.0) << lop.toStdString();
        ++rows;
    }
    EXPECT_GE(rows, 14);
}

TEST(SightKinds, ALatitudeThatCannotBeFoundIsSaidAndCopiesNothing)
{
    LogBench b;
    b.fill("Polaris", "Polaris", "19:30:00", "89 59");
    EXPECT_FALSE(b.s().sightLatitude->caption().isEmpty());
    EXPECT_TRUE(std::isnan(latitudeOf(b.s().sightLatitude->caption()))) << "a refusal, not a latitude";
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    b.s().sightCopyLop->press();
    EXPECT_EQ(b.beeps, 1);
    EXPECT_EQ(b.s().sightCopied->caption(), b.s().sightLatitude->caption());
    // Back to an intercept: no latitude, the Polaris intercept line.
    b.s().sightKind->setText(QStringLiteral("Intercept"));
    b.s().sightHs->setText(QStringLiteral("50 17"));
    EXPECT_EQ(b.s().sightLatitude->caption(), QString());
    EXPECT_TRUE(b.copyLop().startsWith(QLatin1String("a "))) << "Hc and Zn of Polaris";
}

TEST(SightKinds, TheBodyAndUtFollowTheDiagramUntilSetHere)
{
    LogBench b;
    // The diagram's 63 names and Polaris.
    const QStringList names = sphere::bodyNames();
    ASSERT_EQ(names.size(), 63);
    ASSERT_EQ(b.s().sightBody->listCount(), 64);
    for (int k = 0; k < 63; ++k)
        EXPECT_EQ(b.s().sightBody->list(k), names[k]);
    EXPECT_EQ(b.s().sightBody->list(63), QStringLiteral("Polaris"));

    // The start-up diagram has no body and UT "hh:mm:ss": the prompt names the diagram.
    EXPECT_EQ(b.s().sightPrompt->caption(), QStringLiteral("Enter the body and UT in the diagram window"));
    b.ui().body->setText(QStringLiteral("Kochab"));
    b.ui().UT->setText(QStringLiteral("19:30:00"));
    EXPECT_EQ(b.s().sightBody->text(), QStringLiteral("Kochab"));
    EXPECT_EQ(b.s().sightUt->text(), QStringLiteral("19:30:00"));
    EXPECT_FALSE(b.s().sightPrompt->isVisibleTo(b.sight));

    // Set here, each is the sight's own: the diagram's next text leaves it be.
    b.s().sightUt->setText(QStringLiteral("19:31:00"));
    b.ui().UT->setText(QStringLiteral("20:00:00"));
    b.ui().body->setText(QStringLiteral("Dubhe"));
    EXPECT_EQ(b.s().sightUt->text(), QStringLiteral("19:31:00"));
    EXPECT_EQ(b.s().sightBody->text(), QStringLiteral("Dubhe")) << "the body still follows";
    b.s().sightBody->setText(QString());
    EXPECT_EQ(b.s().sightPrompt->caption(), QStringLiteral("Enter the body and UT of the sight"));

    // Show on Diagram writes the sight's body and UT with its triangle, Polaris included.
    b.s().sightBody->setText(QStringLiteral("Polaris"));
    b.s().sightFill->press();
    EXPECT_EQ(b.f().inputs().text(InputText::Body), QStringLiteral("Polaris"));
    EXPECT_EQ(b.f().inputs().text(InputText::Ut), QStringLiteral("19:31:00"));
    EXPECT_EQ(b.ui().body->text(), QStringLiteral("Polaris"));
    EXPECT_EQ(b.beeps, 0);
}

TEST(SightKinds, TheLogPrintsAsOneWorkedForm)
{
    LogBench b;
    auto out = std::make_unique<printtest::RecordingOutput>(1);
    printtest::RecordingOutput* output = out.get();
    b.sight->setPrintTarget(std::move(out));
    b.s().sightPrintLog->press();
    EXPECT_EQ(output->asked, 0) << "an empty log prints nothing";
    EXPECT_EQ(b.beeps, 1);

    b.add("Intercept", "Regulus", "19:35:00", "38 40");
    b.add("Intercept", "Kochab", "19:30:00", "42 05");
    b.s().sightHeight->setText(QStringLiteral("3"));
    b.add("Polaris", "Polaris", "19:32:00", "50 17");
    b.s().sightPrintLog->press();
    EXPECT_EQ(output->asked, 1);
    ASSERT_EQ(output->page_.documentsEnded(), 1);
    ASSERT_EQ(output->page_.documents().size(), 1u);
    QStringList texts;
    std::map<QString, QPointF> at;
    for (const platform::PagePrimitive& p : output->page_.documents()[0].primitives)
        if (p.kind == platform::PrimitiveKind::Text) {
            texts << p.text;
            at.emplace(p.text, p.points[0]);
        }
    EXPECT_EQ(texts.count(QStringLiteral("Sight Log")), 1);
    // The table in UT order, each body at its column, one line a sight.
    ASSERT_TRUE(at.count(QStringLiteral("Kochab")) && at.count(QStringLiteral("Regulus")) && at.count(QStringLiteral("Polaris")));
    const double kochab = at[QStringLiteral("Kochab")].y(), polaris = at[QStringLiteral("Polaris")].y(),
                 regulus = at[QStringLiteral("Regulus")].y();
    EXPECT_LT(kochab, polaris);
    EXPECT_LT(polaris, regulus);
    for (const char* body : {"Kochab", "Polaris", "Regulus"})
        EXPECT_NEAR(at[QString::fromLatin1(body)].x(), 1.3, 1e-3) << body;
    // Each line of position as Copy All LOPs writes it, and the row of its own conditions.
    b.s().sightCopyAll->press();
    for (const QString& lop : QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(texts.contains(lop)) << lop.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Own conditions")));
    EXPECT_TRUE(texts.contains(QStringLiteral("IC 0', eye 3 m, lower limb, 10 \u00b0C, 1010 hPa")));
    // All of it on the page.
    for (const auto& [text, point] : at)
        EXPECT_LT(point.y(), 10.0) << text.toStdString();
}

TEST(SightKinds, ALongLogStillPrintsOnTheOnePage)
{
    LogBench b;
    auto out = std::make_unique<printtest::RecordingOutput>(1);
    printtest::RecordingOutput* output = out.get();
    b.sight->setPrintTarget(std::move(out));
    constexpr int sights = 60;
    for (int k = 0; k < sights; ++k)
        b.add("Intercept", "Kochab", QStringLiteral("19:%1:00").arg(k, 2, 10, QLatin1Char('0')).toLatin1().constData(),
              "42 05");
    b.s().sightPrintLog->press();
    ASSERT_EQ(output->page_.documents().size(), 1u);
    int bodies = 0;
    double lowest = 0;
    for (const platform::PagePrimitive& p : output->page_.documents()[0].primitives)
        if (p.kind == platform::PrimitiveKind::Text) {
            bodies += p.text == QLatin1String("Kochab");
            lowest = std::max(lowest, p.points[0].y());
        }
    EXPECT_EQ(bodies, sights);
    // The recording page is 10.5 inches high; the last line's top stands above its foot.
    EXPECT_LT(lowest, 10.5 - 0.25);
}

} // namespace
