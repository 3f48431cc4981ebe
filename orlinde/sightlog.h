// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sight window's log: the sights of one exercise, one row a sight, as a list model
// whose display role is the row's line. It lives as long as its window and is kept in
// no file (the plotting sheet's file is where lines of position are kept).
//
// A row keeps what the navigator gave: its kind, body, date, UT and Hs, and the
// observing conditions (IC, height of eye and its unit, limb, temperature, pressure)
// either of its own or the log's shared ones. Every row is worked from the one assumed
// position, the diagram's Lat and Lon, and worked again when that or the shared
// conditions change.
//
// Sharing: the first row added to an empty log makes its conditions the shared ones;
// a later row shares them when its conditions are the same, else keeps its own. An edit
// of a sharing row's conditions is an edit of the shared ones (every sharing row
// follows); a row of its own keeps its edit to itself.

#include <optional>
#include <vector>
#include <QAbstractListModel>
#include "orlinde/sightkind.h"

namespace almanac {
struct StarCatalogue;
}

namespace orlinde {

struct ConditionTexts {
    QString ic, height, heightUnit, limb, temp, pressure;
    bool operator==(const ConditionTexts&) const = default;
};
ConditionTexts conditionsOf(const SightTexts& texts);

struct LoggedSight {
    SightKind kind = SightKind::Intercept;
    QString body, date, ut, hs;
    std::optional<ConditionTexts> own;   // none: the log's shared conditions
};

class SightLog : public QAbstractListModel {
    Q_OBJECT
public:
    // The catalogue outlives the log (it is the shipped one).
    explicit SightLog(const almanac::StarCatalogue& catalogue, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int size() const { return int(rows_.size()); }
    const LoggedSight& at(int row) const { return rows_[std::size_t(row)].sight; }
    const KindSight& work(int row) const { return rows_[std::size_t(row)].work; }
    const ConditionTexts& shared() const { return shared_; }
    // The row's conditions, its own or the shared ones.
    const ConditionTexts& conditions(int row) const;
    // Every text the row is worked from, the assumed position included.
    SightTexts texts(int row) const;

    // The assumed position as the diagram's Lat and Lon texts hold it.
    void setAssumedPosition(const QString& lat, const QString& lon);
    // The row added at the end, sharing by the rule above; returns its index.
    int add(const LoggedSight& sight, const ConditionTexts& conditions);
    void remove(int row);
    // The row's kind, body, date, UT and Hs from `sight` (its `own` is not read), its
    // conditions by the sharing rule.
    void edit(int row, const LoggedSight& sight, const ConditionTexts& conditions);

    // The rows by UT, earliest first (date, then time; rows of equal time as entered);
    // a row whose date or time does not read comes last.
    std::vector<int> utOrder() const;

private:
    struct Row {
        LoggedSight sight;
        KindSight work;
    };
    void workRow(int row);
    void workAll();

    const almanac::StarCatalogue& catalogue_;
    std::vector<Row> rows_;
    ConditionTexts shared_;
    QString lat_, lon_;
};

// The row's line in the log: its number, kind, body, date, UT, Hs, Ho, Hc, Zn and the
// intercept or the latitude, as far as they are worked; "(own conditions)" where they
// are its own.
QString sightLogLine(int number, const LoggedSight& sight, const KindSight& work);

// Copy All LOPs: every row's line of position, one a line in UT order, each ended by a
// line feed, and the rows (1-based, as the log numbers them) that made none.
struct LogLines {
    QString text;
    int count = 0;
    std::vector<int> leftOut;
};
LogLines logLinesOfPosition(const SightLog& log);

} // namespace orlinde
