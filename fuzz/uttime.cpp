// SPDX-License-Identifier: GPL-3.0-or-later
// The UT time reader of the time diagram, with the east longitude and the Sun's hour
// angle that the diagram works out from them.
#include <cmath>
#include <QStringList>
#include "fuzzcheck.h"
#include "sphere/geometry.h"
#include "sphere/timetext.h"

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The hours a time text says in ASCII "H:MM" or "H:MM:SS", worked out digit by digit;
// a negative value for any other text.
double statedHours(const QString& time)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return -1;
    double hours = 0, unit = 1;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > 2 || (i > 0 && part.size() != 2))
            return -1;
        int value = 0;
        for (QChar c : part) {
            if (!isAsciiDigit(c))
                return -1;
            value = value * 10 + (c.unicode() - u'0');
        }
        hours += value * unit;
        unit /= 60;
    }
    return hours;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The UT text, and after a line feed the longitude text.
    const QString input = fuzz::typedText(data, size);
    const qsizetype cut = input.indexOf(QLatin1Char('\n'));
    const QString text = cut < 0 ? input : input.left(cut);
    const QString lon = cut < 0 ? QString() : input.mid(cut + 1);

    // A time is read only as what it says: nothing else passes as a time of day.
    const std::optional<double> h = sphere::utHours(text);
    if (h) {
        FUZZ_CHECK(*h >= 0 && *h < 24, text);
        FUZZ_CHECK(std::fabs(statedHours(text.trimmed()) - *h) < 1e-9, text);
    }

    const float lonE = sphere::eastLongitude(lon);
    FUZZ_CHECK(!std::isnan(lonE), input);
    if (h) {
        // The Sun's hand, as the time diagram places it.
        const float sun = sphere::toFloatAngle(double(lonE) + 15.0 * *h + 180.0);
        FUZZ_CHECK(!std::isnan(sun), input);
    }
    return 0;
}
