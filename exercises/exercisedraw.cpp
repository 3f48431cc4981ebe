// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercisedraw.h"

#include <algorithm>
#include <cmath>
#include "almanac/dayevents.h"
#include "almanac/latitudesight.h"
#include "almanac/sight.h"
#include "almanac/skyview.h"
#include "exercises/calendardays.h"
#include "exercises/exerciserandom.h"
#include "exercises/inversecorrections.h"

namespace exercises {

// Draws practice sights by trial: a Drawer picks a random date and true position, works the sky
// there, and drops the attempt when an altitude or a twilight does not fit. An accepted sight is
// built backwards, from the true altitude through drawn conditions to the Hs a sextant would show.
// drawExercises checks the request, takes the kinds in turn and numbers the results. One seeded
// generator supplies the random choices, so adding, removing or reordering a draw changes the set
// that a seed gives.
const std::array<ExerciseKindName, 7> exerciseKindNames = {{
    {"sun", ExerciseKind::Sun},
    {"star", ExerciseKind::Star},
    {"moon", ExerciseKind::Moon},
    {"planet", ExerciseKind::Planet},
    {"noon", ExerciseKind::Noon},
    {"polaris", ExerciseKind::Polaris},
    {"fix", ExerciseKind::Fix},
}};

namespace {

using almanac::Body;
using almanac::BodyKind;
using almanac::Instant;

// Degrees, with both ends allowed. A body outside this band is not used for a sight.
constexpr double lowestHc = 10.0, highestHc = 80.0;
// The Sun's altitude, in degrees, for star, Polaris and fix sights.
constexpr double twilightLowestSun = -12.0, twilightHighestSun = -3.0;
// The Sun's lowest altitude in byDay: planets need it at 0° or higher, while the Moon is accepted
// with the Sun down to −12°.
constexpr double daySunAbove = 0.0, horizonSunAbove = -12.0;
// True positions lie between 60° S and 60° N. For Polaris the southern end is 10° N, because its
// altitude is close to the latitude and lowestHc would refuse nearly everything nearer the
// equator.
constexpr double farthestLatitude = 60.0, polarisNearestLatitude = 10.0;
constexpr double drNearestMiles = 2.0, drFarthestMiles = 8.0;
// Places and days tried for one exercise, and instants tried at each.
constexpr int placeTries = 400;
constexpr int instantTries = 24;
constexpr int lastSecondOfDay = 86399;
// A fix's sights follow each other by 2 to 6 minutes.
constexpr int fixGapLowSeconds = 120, fixGapHighSeconds = 360;

const BodyKind planets[] = {BodyKind::Venus, BodyKind::Mars, BodyKind::Jupiter, BodyKind::Saturn};

bool within(double value, double low, double high) { return value >= low && value <= high; }

// A tenth of a minute is 1/600 of a degree: 45.1234° becomes 27074/600, which is 45° 07.4′.
double tenthsOfMinute(double degrees) { return std::round(degrees * 600.0) / 600.0; }

// Refers to the catalogue without copying it, so the catalogue must outlive the Drawer. The
// request's dates must be valid and in order, which drawExercises checks before it makes one.
class Drawer {
public:
    Drawer(const ExerciseSetRequest& request, const almanac::StarCatalogue& catalogue)
        : random_(request.seed), catalogue_(catalogue), firstDay_(dayNumber(request.from)),
          lastDay_(dayNumber(request.to)), polaris_(catalogue.find("Polaris"))
    {
    }

    // Each try takes a new date and a new position, so a day without a usable twilight costs one
    // try. The result is empty after placeTries failures.
    std::optional<Exercise> draw(ExerciseKind kind)
    {
        for (int t = 0; t < placeTries; ++t) {
            const almanac::CivilDate date = drawDate();
            const bool north = kind == ExerciseKind::Polaris;
            const Position truth = drawTruth(north ? polarisNearestLatitude : -farthestLatitude);
            if (auto e = drawAt(kind, date, truth))
                return e;
        }
        return std::nullopt;
    }

private:
    almanac::CivilDate drawDate()
    {
        const long long span = lastDay_ - firstDay_;   // within the almanac's 201 years
        return dateOfDay(firstDay_ + random_.wholeBetween(0, int(span)));
    }

    Position drawTruth(double southmost)
    {
        // The braces fix the order of the draws, latitude before longitude. As plain function
        // arguments their order would be unspecified, and a seed need not give the same set
        // everywhere.
        return toTenths({random_.between(southmost, farthestLatitude), random_.between(-180.0, 180.0)});
    }

    Position drawDr(const Position& truth)
    {
        const double miles = random_.between(drNearestMiles, drFarthestMiles);
        return toTenths(sail(truth, random_.between(0.0, 360.0), miles));
    }

    almanac::SightConditions drawConditions(BodyKind kind)
    {
        almanac::SightConditions c;
        // Drawing whole tenths gives −3.0′ to 3.0′ with one decimal.
        c.indexCorrectionMinutes = random_.wholeBetween(-30, 30) / 10.0;
        c.heightOfEyeMetres = random_.wholeBetween(2, 15);
        c.temperatureC = random_.wholeBetween(0, 30);
        c.pressureHpa = random_.wholeBetween(990, 1030);
        // The upper limb comes up once in five for the Sun and once in two for the Moon. Other
        // bodies take no draw here, so the number of random calls depends on the kind.
        if (kind == BodyKind::Sun)
            c.limb = random_.wholeBetween(0, 4) == 0 ? almanac::Limb::Upper : almanac::Limb::Lower;
        else if (kind == BodyKind::Moon)
            c.limb = random_.wholeBetween(0, 1) == 0 ? almanac::Limb::Upper : almanac::Limb::Lower;
        else
            c.limb = almanac::Limb::Lower;
        return c;
    }

    // Turns a refusal into an empty value, so callers treat an altitude that cannot be worked like
    // one out of range.
    std::optional<double> hc(const Body& body, const Instant& at, const Position& where)
    {
        const auto h = trueAltitude(body, at, where, catalogue_);
        return h ? std::optional<double>(*h) : std::nullopt;
    }

    bool sunWithin(const Instant& at, const Position& where, double low, double high)
    {
        const auto h = hc(Body{BodyKind::Sun, -1}, at, where);
        return h && within(*h, low, high);
    }

    bool bodyWithin(const Body& body, const Instant& at, const Position& where)
    {
        const auto h = hc(body, at, where);
        return h && within(*h, lowestHc, highestHc);
    }

    Instant anyInstant(const almanac::CivilDate& date) { return {date, double(random_.wholeBetween(0, lastSecondOfDay))}; }

    // A whole second between nautical and civil twilight, morning or evening, at which the
    // Sun is between −12° and −3°; none where that twilight is not within the day.
    std::optional<Instant> twilightInstant(const almanac::CivilDate& date, const Position& where)
    {
        const auto day = almanac::dayEvents(where.latitudeDegrees, where.longitudeEastDegrees, date);
        if (!day)
            return std::nullopt;
        // Morning runs from the nautical to the civil beginning, evening from the civil to the
        // nautical end, so `first` is the earlier event in both cases.
        const bool morning = random_.wholeBetween(0, 1) == 0;
        const almanac::DayEvent& first = morning ? day->nauticalTwilightBegins : day->civilTwilightEnds;
        const almanac::DayEvent& last = morning ? day->civilTwilightBegins : day->nauticalTwilightEnds;
        // Without both times there is nothing to draw between, as in midsummer at 60° N, where the
        // Sun does not sink to −12°.
        if (first.state != almanac::EventState::At || last.state != almanac::EventState::At)
            return std::nullopt;
        const double from = std::ceil(first.utSeconds), to = std::floor(last.utSeconds);
        // Rounding inward keeps the drawn second inside the twilight. The times are UT, so at some
        // longitudes a twilight crosses midnight and is refused here, as is one with no room
        // between its ends.
        if (!(from >= 0.0 && to <= lastSecondOfDay && to > from))
            return std::nullopt;
        const Instant at{date, double(random_.wholeBetween(int(from), int(to)))};   // within the day: int holds it
        if (!sunWithin(at, where, twilightLowestSun, twilightHighestSun))
            return std::nullopt;
        return at;
    }

    // The sight with its conditions and Hs from the true altitude; none where the
    // corrections cannot be run back.
    std::optional<ExerciseSight> finished(SightMode mode, const Body& body, const Instant& at, const Position& truth,
                                          const Position& dr, double hoDegrees, const almanac::BodyDisc& disc,
                                          std::optional<almanac::SightConditions> conditions = std::nullopt)
    {
        // A fix passes in its shared conditions; otherwise they are drawn here, after the caller
        // has already drawn the DR.
        ExerciseSight s{mode, body, at, dr, truth, conditions ? *conditions : drawConditions(body.kind)};
        const auto hs = sextantAltitudeFor(hoDegrees, s.sight, disc);
        if (!hs)
            return std::nullopt;
        // Rounding comes last, as a sextant is read to a tenth, so the reduced altitude can differ
        // from the true one by about 0.05′.
        s.sight.hsDegrees = tenthsOfMinute(*hs);
        return s;
    }

    std::optional<ExerciseSight> reduceSight(const Body& body, const Instant& at, const Position& truth,
                                             const Position& dr, SightMode mode = SightMode::Reduce,
                                             std::optional<almanac::SightConditions> conditions = std::nullopt)
    {
        // The sight is worked from the true position, so its Hc is the altitude seen there and
        // serves as Ho. The DR is only recorded with the sight and does not enter this
        // calculation.
        almanac::SightRequest r;
        r.latitudeDegrees = truth.latitudeDegrees;
        r.longitudeEastDegrees = truth.longitudeEastDegrees;
        r.almanac = almanac::AlmanacRequest{body, at};
        const auto work = almanac::workSight(r, catalogue_);
        if (!work || !work->entry)
            return std::nullopt;
        return finished(mode, body, at, truth, dr, work->reduction.hcDegrees, almanac::bodyDisc(body.kind, *work->entry),
                        conditions);
    }

    // The number stays 0 until drawExercises assigns it.
    std::optional<Exercise> single(ExerciseKind kind, std::optional<ExerciseSight> sight)
    {
        if (!sight)
            return std::nullopt;
        return Exercise{0, kind, {*sight}, std::nullopt};
    }

    std::optional<Exercise> drawAt(ExerciseKind kind, const almanac::CivilDate& date, const Position& truth)
    {
        switch (kind) {
        case ExerciseKind::Sun:
        case ExerciseKind::Moon:
        case ExerciseKind::Planet: return byDay(kind, date, truth);
        case ExerciseKind::Star: return star(date, truth);
        case ExerciseKind::Noon: return noon(date, truth);
        case ExerciseKind::Polaris: return polaris(date, truth);
        case ExerciseKind::Fix: return fix(date, truth);
        }
        return std::nullopt;
    }

    std::optional<Exercise> byDay(ExerciseKind kind, const almanac::CivilDate& date, const Position& truth)
    {
        // The planet is chosen once, before the instants, so all the tries at this place look for
        // the same body. The −1 stands where a star would have its catalogue index.
        Body body{BodyKind::Sun, -1};
        if (kind == ExerciseKind::Moon)
            body.kind = BodyKind::Moon;
        else if (kind == ExerciseKind::Planet)
            body.kind = planets[random_.wholeBetween(0, int(std::size(planets)) - 1)];
        const double sunAbove = kind == ExerciseKind::Moon ? horizonSunAbove : daySunAbove;
        for (int t = 0; t < instantTries; ++t) {
            const Instant at = anyInstant(date);
            if (!bodyWithin(body, at, truth))
                continue;
            // A Sun sight needs no second test, since bodyWithin has already put the Sun at 10° or
            // higher.
            if (kind != ExerciseKind::Sun && !sunWithin(at, truth, sunAbove, 90.0))
                continue;
            // The first fitting instant settles this place: if its sight cannot be finished, draw
            // moves on to another place instead of trying more instants.
            return single(kind, reduceSight(body, at, truth, drawDr(truth)));
        }
        return std::nullopt;
    }

    std::optional<Exercise> star(const almanac::CivilDate& date, const Position& truth)
    {
        const auto at = twilightInstant(date, truth);
        // An empty catalogue would make the index range below run from 0 to −1.
        if (!at || catalogue_.stars.empty())
            return std::nullopt;
        for (int t = 0; t < instantTries; ++t) {
            const int index = random_.wholeBetween(0, int(catalogue_.stars.size()) - 1);
            // Polaris has a kind of its own. Skipping it still uses up one of the tries.
            if (index == polaris_)
                continue;
            const Body body{BodyKind::Star, index};
            if (bodyWithin(body, *at, truth))
                return single(ExerciseKind::Star, reduceSight(body, *at, truth, drawDr(truth)));
        }
        return std::nullopt;
    }

    // Makes one attempt per place, as there is one star and one twilight instant to test; draw
    // supplies further places.
    std::optional<Exercise> polaris(const almanac::CivilDate& date, const Position& truth)
    {
        if (polaris_ < 0)
            return std::nullopt;
        const Body body{BodyKind::Star, polaris_};
        const auto at = twilightInstant(date, truth);
        if (!at || !bodyWithin(body, *at, truth))
            return std::nullopt;
        return single(ExerciseKind::Polaris, reduceSight(body, *at, truth, drawDr(truth), SightMode::Polaris));
    }

    // Draws no instant: the time is the Sun's meridian passage at the true longitude, and the
    // altitude follows from latitude and declination without reduceSight.
    std::optional<Exercise> noon(const almanac::CivilDate& date, const Position& truth)
    {
        almanac::NoonSightRequest r;
        r.date = date;
        r.longitudeEastDegrees = truth.longitudeEastDegrees;
        r.drLatitudeDegrees = truth.latitudeDegrees;
        const auto work = almanac::workNoonSight(r);
        if (!work)
            return std::nullopt;
        // The meridian altitude of the centre: 90° less the arc from the zenith to the Sun.
        const double ho = 90.0 - std::fabs(truth.latitudeDegrees - work->entry.decDegrees);
        // Latitude 40° N with declination 20° S gives 90 − 60 = 30°, which passes; latitude 5° N
        // with declination 0° gives 85°, which is too high.
        if (!within(ho, lowestHc, highestHc))
            return std::nullopt;
        // Near longitude 180° the passage falls close to 0h or 24h UT; clamping keeps the instant
        // within the date.
        const Instant at{date, std::clamp(work->passage.utSeconds, 0.0, double(lastSecondOfDay))};
        const Body sun{BodyKind::Sun, -1};
        return single(ExerciseKind::Noon, finished(SightMode::Noon, sun, at, truth, drawDr(truth), ho,
                                                   almanac::bodyDisc(BodyKind::Sun, work->entry)));
    }

    std::optional<Exercise> fix(const almanac::CivilDate& date, const Position& truth)
    {
        const auto first = twilightInstant(date, truth);
        if (!first)
            return std::nullopt;
        // The three bodies are chosen for the first instant and the starting position, then
        // observed in turn while the ship moves.
        const auto sky = almanac::skyView(truth.latitudeDegrees, truth.longitudeEastDegrees, *first, catalogue_);
        if (!sky || !sky->bestThree)
            return std::nullopt;
        const ShipRun run{random_.wholeBetween(0, 359), random_.wholeBetween(6, 18)};
        const Position firstDr = drawDr(truth);
        // One observer, one sextant: the conditions hold for the three sights.
        const almanac::SightConditions conditions = drawConditions(BodyKind::Star);
        Exercise e{0, ExerciseKind::Fix, {}, run};
        double ut = first->utSeconds;
        // The first sight is at the twilight instant with no distance run. Each later one adds its
        // gap to the time before, so the three span 4 to 12 minutes.
        for (std::size_t k = 0; k < 3; ++k) {
            if (k > 0)
                ut += random_.wholeBetween(fixGapLowSeconds, fixGapHighSeconds);
            if (ut > lastSecondOfDay)
                return std::nullopt;
            const Instant at{date, ut};
            // At 12 knots, 300 seconds give 12 × 300 / 3600 = 1 mile.
            const double miles = run.speedKnots * (ut - first->utSeconds) / 3600.0;
            const Position there = sail(truth, run.courseDegrees, miles);
            // Both tracks are sailed from their starting points each time, so the rounding of one
            // DR is not carried into the next.
            const Position dr = toTenths(sail(firstDr, run.courseDegrees, miles));
            const Body body = sky->bodies[(*sky->bestThree)[k]].body;
            // Sky and ship have moved since the bodies were chosen, so the limits are tested
            // again; one failure drops the whole fix.
            if (!bodyWithin(body, at, there) || !sunWithin(at, there, twilightLowestSun, twilightHighestSun))
                return std::nullopt;
            auto sight = reduceSight(body, at, there, dr, SightMode::Reduce, conditions);
            if (!sight)
                return std::nullopt;
            e.sights.push_back(*sight);
        }
        return e;
    }

    ExerciseRandom random_;
    const almanac::StarCatalogue& catalogue_;
    long long firstDay_, lastDay_;
    // Polaris's index in the catalogue, negative when it is absent; polaris() then finds nothing.
    int polaris_;
};

} // namespace

almanac::Outcome<double> trueAltitude(const almanac::Body& body, const almanac::Instant& instant, const Position& at,
                                      const almanac::StarCatalogue& catalogue)
{
    almanac::SightRequest r;
    r.latitudeDegrees = at.latitudeDegrees;
    r.longitudeEastDegrees = at.longitudeEastDegrees;
    r.almanac = almanac::AlmanacRequest{body, instant};
    const auto work = almanac::workSight(r, catalogue);
    if (!work)
        return almanac::Outcome<double>::refused(work.error);
    return almanac::Outcome<double>::ok(work->reduction.hcDegrees);
}

almanac::Outcome<std::vector<Exercise>> drawExercises(const ExerciseSetRequest& request,
                                                      const almanac::StarCatalogue& catalogue)
{
    using Result = almanac::Outcome<std::vector<Exercise>>;
    if (request.count < 1 || request.count > mostExercises)
        return Result::refused("the number of exercises must be 1 to " + std::to_string(mostExercises));
    for (const almanac::CivilDate& d : {request.from, request.to})
        if (const std::string why = almanac::dateProblem(d); !why.empty())
            return Result::refused(why);
    // Equal dates pass, and every exercise then falls on that day.
    if (dayNumber(request.to) < dayNumber(request.from))
        return Result::refused("the last date " + almanac::formatDate(request.to) + " comes before the first " +
                               almanac::formatDate(request.from));
    std::vector<ExerciseKind> kinds = request.kinds;
    if (kinds.empty())
        for (const ExerciseKindName& k : exerciseKindNames)
            kinds.push_back(k.kind);
    Drawer drawer(request, catalogue);
    std::vector<Exercise> set;
    for (int n = 1; n <= request.count; ++n) {
        // n starts at 1, so with all seven kinds the eighth exercise has index 7 % 7 = 0 and
        // begins again with the Sun. A kind listed twice comes up twice in each round.
        const ExerciseKind kind = kinds[std::size_t(n - 1) % kinds.size()];
        auto e = drawer.draw(kind);
        // One kind that cannot be drawn refuses the whole request; the exercises already drawn are
        // discarded.
        if (!e) {
            const auto name = std::find_if(exerciseKindNames.begin(), exerciseKindNames.end(),
                                           [&](const ExerciseKindName& k) { return k.kind == kind; });
            return Result::refused(std::string("no plausible ") + name->name + " sight was found between " +
                                   almanac::formatDate(request.from) + " and " + almanac::formatDate(request.to));
        }
        e->number = n;
        set.push_back(*std::move(e));
    }
    return Result::ok(std::move(set));
}

} // namespace exercises
