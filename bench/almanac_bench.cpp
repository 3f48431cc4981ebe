// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of a whole sight: the almanac of the body (GHA, declination, SD, HP at the
// instant), the altitude corrections and the reduction, printed as the command line
// prints them, for the worked example's Sun sight. The floor is the same sight without the
// almanac: its triangle given by declination and LHA (almanac/x over floor/x is the
// almanac's cost). Target: a whole reduction with the almanac within 1 ms.

#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include <QString>

#include "almanac/dailypages.h"
#include "almanac/dayevents.h"
#include "almanac/ephemeris.h"
#include "almanac/sightlines.h"
#include "almanac/skyframe.h"
#include "support/benchapp.h"

namespace {

using namespace almanac;

const StarCatalogue& catalogue()
{
    static const StarCatalogue c = *loadStarCatalogue(ALMANAC_STARS_PATH);
    return c;
}

SightOptionTexts sunSight()
{
    SightOptionTexts t;
    t.lat = "38N";
    t.lon = "24.3926E";
    t.body = "Sun";
    t.date = "2026-12-20";
    t.ut = "12:00:00";
    t.hs = "24 05.0";
    t.ic = "-1.2";
    t.height = "3m";
    return t;
}

// A new instant at every call, a second apart within an hour of the sight's UT, as a
// user's sights come: a repeated instant would let the almanac reuse its last work.
void runSight(benchmark::State& state, SightOptionTexts texts)
{
    std::vector<std::string> times;
    for (int k = 0; k < 3600; ++k)
        times.push_back(QStringLiteral("11:%1:%2").arg(k / 60, 2, 10, QLatin1Char('0')).arg(k % 60, 2, 10, QLatin1Char('0')).toStdString());
    std::size_t next = 0;
    for (auto _ : state) {
        texts.ut = times[next];
        next = (next + 1) % times.size();
        const auto request = parseSightRequest(texts, catalogue());
        if (!request) {
            bench::fail(state, QString::fromStdString("the sight at " + *texts.ut + " was refused: " + request.error));
            break;
        }
        auto lines = reduceLines(*request, catalogue());
        benchmark::DoNotOptimize(lines);
    }
}

void SightReduction(benchmark::State& state)
{
    SightOptionTexts t = sunSight();
    static const char* const bodies[] = {"Sun", "Moon", "Mars", "Sirius"};
    t.body = bodies[state.range(0)];
    state.SetLabel(*t.body);
    runSight(state, t);
}

// The floor of each body's sight: the same triangle given, at the same instants.
void SightReduction_Floor(benchmark::State& state)
{
    SightOptionTexts t = sunSight();
    t.body.reset();
    t.dec = "23 25.8S";
    t.lha = "25 00.0";
    runSight(state, t);
}

// The Moon's almanac entry, whose cost is the lunar theory (ELP 2000-82B truncated at
// libnova's precision 1e-7, about 90 us a call; the full series takes about 2 ms). The
// floor is the Sun's entry at the same instants: the same frame, light time and
// aberration without the lunar series. Instants a day apart, so nothing is reused.
void runEntries(benchmark::State& state, BodyKind kind)
{
    int day = 0;
    for (auto _ : state) {
        const Instant at{{2027, 1 + day % 12, 1 + day % 28}, 43200.0};
        auto e = almanacEntry(Body{kind, -1}, at, catalogue());
        benchmark::DoNotOptimize(e);
        ++day;
    }
}

void MoonEntry(benchmark::State& state) { runEntries(state, BodyKind::Moon); }
void MoonEntry_Floor(benchmark::State& state) { runEntries(state, BodyKind::Sun); }

// A day's events at 50N 0E. The floor is the almanac work they cannot do without: the
// Sun and the Moon at seven instants and the Sun once more (15 entries), so the ratio
// is the cost of the interpolation and the search for the crossings.
void DayOfEvents(benchmark::State& state)
{
    int day = 0;
    for (auto _ : state) {
        auto e = dayEvents(50.0, 0.0, CivilDate{2027, 1 + day % 12, 1 + day % 28});
        benchmark::DoNotOptimize(e);
        ++day;
    }
}

void DayOfEvents_Floor(benchmark::State& state)
{
    int day = 0;
    for (auto _ : state) {
        const CivilDate date{2027, 1 + day % 12, 1 + day % 28};
        for (int k = 0; k < 7; ++k) {
            const Instant at{date, k * 14000.0};
            auto sun = almanacEntry(Body{BodyKind::Sun, -1}, at, catalogue());
            auto moon = almanacEntry(Body{BodyKind::Moon, -1}, at, catalogue());
            benchmark::DoNotOptimize(sun);
            benchmark::DoNotOptimize(moon);
        }
        auto noon = almanacEntry(Body{BodyKind::Sun, -1}, Instant{date, 43200.0}, catalogue());
        benchmark::DoNotOptimize(noon);
        ++day;
    }
}

// DailyOpening: an opening of the daily pages, three days of hourly places of every body, the stars,
// and the events at 31 latitudes. The floor is what the pages cannot do without: the
// Earth's frame once an hour over the opening and the hours about it (98 frames), so the
// ratio is the cost of the bodies, the events and the rest over the frames.
void DailyOpeningBench(benchmark::State& state)
{
    int day = 0;
    for (auto _ : state) {
        auto o = dailyOpening(CivilDate{2027, 1 + day % 12, 1 + day % 26}, 3, catalogue());
        benchmark::DoNotOptimize(o);
        ++day;
    }
}

void DailyOpeningBench_Floor(benchmark::State& state)
{
    int day = 0;
    for (auto _ : state) {
        const double jd0 = julianDayAt0h(CivilDate{2027, 1 + day % 12, 1 + day % 26});
        for (int hour = -1; hour <= 96; ++hour) {
            auto frame = skyFrameAt(jd0, hour / 24.0);
            benchmark::DoNotOptimize(frame);
        }
        ++day;
    }
}

} // namespace

BENCHMARK(DailyOpeningBench)->Name("DailyOpening")->Unit(benchmark::kMillisecond);
BENCHMARK(DailyOpeningBench_Floor)->Name("DailyOpening_Floor")->Unit(benchmark::kMillisecond);
BENCHMARK(DayOfEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(DayOfEvents_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(SightReduction)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(SightReduction_Floor)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoonEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoonEntry_Floor)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::System);
}
