// SPDX-License-Identifier: GPL-3.0-or-later
#include "terms/itemreader.h"

#include <algorithm>

namespace terms {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

class ItemScanner {
public:
    explicit ItemScanner(const QString& text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // Reads one item. False when there was none to read: the text ended after a line
    // end, or inside a quote.
    bool readItem(QString& value)
    {
        value.clear();
        if (atEnd() && !afterComma_)
            return false;
        afterComma_ = false;
        while (!atEnd() && isBlank(text_[pos_]))
            ++pos_;
        if (!atEnd() && text_[pos_] == QLatin1Char('"')) {
            const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
            if (close < 0) {
                value = text_.mid(pos_ + 1);
                pos_ = text_.size();
                return false;
            }
            value = text_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            skipToSeparator();
        } else {
            const qsizetype start = pos_;
            while (!atEnd() && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_]))
                ++pos_;
            qsizetype end = pos_;
            while (end > start && isBlank(text_[end - 1]))
                --end;
            value = text_.mid(start, end - start);
        }
        consumeSeparator();
        return true;
    }

private:
    void skipToSeparator()
    {
        while (!atEnd() && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_]))
            ++pos_;
    }

    void consumeSeparator()
    {
        if (atEnd())
            return;
        if (text_[pos_] == QLatin1Char(',')) {
            ++pos_;
            afterComma_ = true;
            return;
        }
        if (text_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (!atEnd() && text_[pos_] == QLatin1Char('\n'))
                ++pos_;
            return;
        }
        if (text_[pos_] == QLatin1Char('\n'))
            ++pos_;
    }

    const QString& text_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;   // a comma promises one more item, even at the end
};

bool allEmpty(const QStringList& record)
{
    return std::all_of(record.cbegin(), record.cend(), [](const QString& item) { return item.isEmpty(); });
}

} // namespace

ItemRecords readItemRecords(const QString& text, int itemsPerRecord, RecordFilter keep, std::size_t limit)
{
    ItemRecords out;
    if (itemsPerRecord < 1)
        return out;
    int seen = 0;                  // every complete record so far
    std::size_t pendingBlank = 0;  // blank records not yet known to stand before a kept one
    ItemScanner scan(text);
    while (!scan.atEnd()) {
        QStringList record;
        bool complete = true;
        for (int k = 0; k < itemsPerRecord; ++k) {
            QString value;
            const bool read = scan.readItem(value);
            if (!read) {
                complete = false;
                // What an unclosed quote held still counts towards an unfinished record.
                if (!value.isEmpty())
                    record.append(value);
                break;
            }
            record.append(value);
        }
        if (complete) {
            ++seen;
            const bool blank = allEmpty(record);
            if (keep && !keep(record))
                continue;
            if (blank) {
                ++pendingBlank;
                continue;
            }
            // Blank records before a kept one are records: they are kept as one shared list.
            if (pendingBlank >= limit || out.records.size() + pendingBlank >= limit) {
                out.overLimit = true;
                return out;
            }
            if (pendingBlank > 0)
                out.records.insert(out.records.end(), pendingBlank, QStringList(itemsPerRecord, QString()));
            pendingBlank = 0;
            out.records.push_back(std::move(record));
            continue;
        }
        if (!allEmpty(record))
            out.unfinishedRecord = seen + 1;
        break;
    }
    // Blank lines at the end, however many, are no records (pendingBlank is dropped).
    return out;
}

} // namespace terms
