// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightlog.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <QCoreApplication>
#include "almanac/almanactext.h"
#include "almanac/civiltime.h"
#include "almanac/starcatalogue.h"

namespace orlinde {

namespace {

// Keeps logged sights together with their worked results, and gives them out as list rows and as
// lines of position. All rows share one assumed position, and one set of conditions unless a row
// carries its own; texts joins these with what was entered, and workRow stores what workKindSight
// makes of them. Adding, editing or moving the position reworks the rows affected at once, so
// data, utOrder and logLinesOfPosition read stored results and work nothing themselves.
QString text(const std::string& s) { return QString::fromStdString(s); }

// The counterpart of conditionsOf: a field added to ConditionTexts has to be added in both, or it
// is lost on the way into or out of a row.
void putConditions(SightTexts& t, const ConditionTexts& c)
{
    t.ic = c.ic;
    t.height = c.height;
    t.heightUnit = c.heightUnit;
    t.limb = c.limb;
    t.temp = c.temp;
    t.pressure = c.pressure;
}

// The row's instant as a sortable key; none when its date or time does not read.
std::optional<std::tuple<int, int, int, double>> utKey(const SightTexts& t)
{
    const almanac::Outcome<almanac::CivilDate> date = almanac::parseDate(t.date.trimmed().toStdString());
    const almanac::Outcome<double> ut = almanac::parseUt(t.ut.trimmed().toStdString());
    if (!date || !ut)
        return std::nullopt;
    // Tuples compare from left to right, so year, month and day decide before the seconds of the
    // day: 12:08 on 2026-12-20 gives {2026, 12, 20, 43680.0}.
    return std::tuple{date->year, date->month, date->day, *ut};
}

} // namespace

ConditionTexts conditionsOf(const SightTexts& t)
{
    // The values must follow the order in which ConditionTexts declares its members. All are
    // QString, so two swapped ones would still compile.
    return {t.ic, t.height, t.heightUnit, t.limb, t.temp, t.pressure};
}

SightLog::SightLog(const almanac::StarCatalogue& catalogue, QObject* parent)
    : QAbstractListModel(parent), catalogue_(catalogue)
{
}

// A list model has no children, so any valid parent has zero rows.
int SightLog::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

QVariant SightLog::data(const QModelIndex& index, int role) const
{
    // at and work index the vector unchecked, so a row past the end has to be turned away here.
    if (!index.isValid() || index.row() >= size() || role != Qt::DisplayRole)
        return {};
    return sightLogLine(index.row() + 1, at(index.row()), work(index.row()));
}

const ConditionTexts& SightLog::conditions(int row) const
{
    const LoggedSight& s = at(row);
    // The reference points into the row or at shared_, so it should not be held across a change to
    // the log.
    return s.own ? *s.own : shared_;
}

SightTexts SightLog::texts(int row) const
{
    // Built from what was entered, not from the worked texts: for a noon row the UT here is the
    // typed one, not the passage.
    const LoggedSight& s = at(row);
    SightTexts t;
    t.body = s.body;
    t.ut = s.ut;
    t.date = s.date;
    t.hs = s.hs;
    t.lat = lat_;
    t.lon = lon_;
    putConditions(t, conditions(row));
    return t;
}

void SightLog::workRow(int row)
{
    // Expects a valid row and sends no signal; the caller announces the change.
    Row& r = rows_[std::size_t(row)];
    r.work = workKindSight(r.sight.kind, texts(row), catalogue_);
}

void SightLog::workAll()
{
    // With no rows the last index would be index(-1), which is invalid, so there is nothing to
    // announce.
    if (rows_.empty())
        return;
    for (int k = 0; k < size(); ++k)
        workRow(k);
    // One signal covers the whole range, sent after the last row is worked so that views do not
    // read stale lines.
    emit dataChanged(index(0), index(size() - 1));
}

void SightLog::setAssumedPosition(const QString& lat, const QString& lon)
{
    if (lat == lat_ && lon == lon_)
        return;
    lat_ = lat;
    lon_ = lon;
    workAll();
}

int SightLog::add(const LoggedSight& sight, const ConditionTexts& conditions)
{
    LoggedSight s = sight;
    // Whatever the caller left in own is dropped; only the conditions argument decides whether the
    // row shares.
    s.own.reset();
    if (rows_.empty())
        shared_ = conditions;
    else if (conditions != shared_)
        s.own = conditions;
    const int row = size();
    beginInsertRows({}, row, row);
    // The row goes in with empty work first, because workRow reaches it through rows_. It is
    // worked before endInsertRows, when views may start to read it.
    rows_.push_back({s, {}});
    workRow(row);
    endInsertRows();
    return row;
}

void SightLog::remove(int row)
{
    if (row < 0 || row >= size())
        return;
    beginRemoveRows({}, row, row);
    // shared_ stays as it was even when the last row goes; the next add to the empty log replaces
    // it.
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void SightLog::edit(int row, const LoggedSight& sight, const ConditionTexts& conditions)
{
    if (row < 0 || row >= size())
        return;
    Row& r = rows_[std::size_t(row)];
    // Both values are taken from the old row, before it is overwritten below, since its own
    // decides whose conditions are being edited.
    const bool sharedChange = !r.sight.own && conditions != shared_;
    // A row with its own conditions keeps them as its own even when the edit makes them equal to
    // the shared ones.
    const std::optional<ConditionTexts> own = r.sight.own ? std::optional(conditions) : std::nullopt;
    const bool same = r.sight.kind == sight.kind && r.sight.body == sight.body && r.sight.date == sight.date &&
                      r.sight.ut == sight.ut && r.sight.hs == sight.hs && r.sight.own == own;
    if (same && !sharedChange)
        return;
    r.sight = sight;
    // The assignment above also copied the caller's own, so the right value is put back after it.
    r.sight.own = own;
    if (sharedChange) {
        shared_ = conditions;
        // This row is reworked and announced along with the others, so nothing more is needed for
        // it.
        workAll();
        return;
    }
    workRow(row);
    emit dataChanged(index(row), index(row));
}

std::vector<int> SightLog::utOrder() const
{
    std::vector<int> order(static_cast<std::size_t>(size()));
    for (int k = 0; k < size(); ++k)
        order[std::size_t(k)] = k;
    std::vector<std::optional<std::tuple<int, int, int, double>>> keys;
    // The worked texts are used, so a noon row sorts by its passage. Each row is parsed once here,
    // not at every comparison.
    for (const Row& r : rows_)
        keys.push_back(utKey(r.work.texts));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto& ka = keys[std::size_t(a)];
        const auto& kb = keys[std::size_t(b)];
        // A row without a key comes after one with a key, and two without count as equal, which
        // keeps the ordering consistent for the sort. Keys 12:08, none, 06:00 give the order 2, 0,
        // 1.
        if (!ka || !kb)
            return bool(ka) && !kb;
        return *ka < *kb;
    });
    return order;
}

QString sightLogLine(int number, const LoggedSight& sight, const KindSight& w)
{
    const SightReading& r = w.reading;
    QStringList parts{QString::number(number), sightKindName(sight.kind), w.texts.body.trimmed(),
                      w.texts.date.trimmed() + QLatin1Char(' ') + w.texts.ut.trimmed()};
    const auto add = [&](const char* label, const QString& value) {
        if (!value.isEmpty())
            parts << QString::fromLatin1(label) + QLatin1Char(' ') + value;
    };
    add("Hs", sight.hs.trimmed());
    if (r.corrections)
        add("Ho", text(almanac::formatDegreesMinutes(r.corrections->hoDegrees)));
    // These figures come from the partial reading, not from the finished work, so an Hc and Zn
    // still show while some other field does not read.
    if (sight.kind == SightKind::Intercept) {
        if (r.reduction) {
            add("Hc", text(almanac::formatDegreesMinutes(r.reduction->hcDegrees)));
            add("Zn", text(almanac::formatAzimuth(r.reduction->znDegrees)));
        }
        if (r.interceptMiles)
            add("Int", text(almanac::formatIntercept(*r.interceptMiles)));
    } else {
        // This may be the noon passage or a refusal instead of a latitude, and it is dropped when
        // empty.
        add("Lat", latitudeText(w));
    }
    if (sight.own)
        parts << QCoreApplication::translate("orlinde::SightWindow", "(own conditions)");
    return parts.join(QStringLiteral("  "));
}

LogLines logLinesOfPosition(const SightLog& log)
{
    LogLines out;
    for (const int row : log.utOrder()) {
        if (const std::optional<QString> line = lineOfPosition(log.work(row))) {
            out.text += *line + QLatin1Char('\n');
            ++out.count;
        } else {
            out.leftOut.push_back(row + 1);
        }
    }
    // The rows were met in UT order: with order 2, 0, 1 and no line from rows 2 and 1, the list is
    // 3, 2 and becomes 2, 3.
    std::sort(out.leftOut.begin(), out.leftOut.end());
    return out;
}

} // namespace orlinde
