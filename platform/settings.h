// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs remember between runs: a typed store of values by key ("zoom/Form1"),
// numbers, texts and named choices, that knows nothing of what they mean. Each window's
// zoom and the last folder of each file dialog are kept through it here; a program keeps
// values of its own under keys of its own. Everything else starts as designed.
//
// One INI file per program (user scope, named after the application), read and written as
// every other outside file (platform/files/checkedfile.h): read only when it is a regular
// file of at most kSettingsMaxBytes, never opened when it is a FIFO or a device; written
// whole through the checked path, so a failed write leaves the old file and a path that
// is not a regular file is never replaced. A file that cannot be read (not a regular file,
// too large: one warning on stderr; garbage: silently) reads as never written, and a value
// that is not what it should be reads as absent: the caller gets its start value, never an
// error. The setters say whether the file was written, which the next write decides
// afresh: a file that was garbage is replaced by a good one.

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <variant>
#include <QString>
#include "platform/files/checkedfile.h"

namespace platform {

// A larger settings file is not read: the defaults are used.
constexpr qint64 kSettingsMaxBytes = kMiB;

// One name of a choice kept as text: the enum value and its name in the file.
template <typename E>
struct ChoiceName {
    E value;
    const char* name;
};

class SettingsStore {
public:
    using Value = std::variant<double, QString>;
    struct Entry {
        QString key;
        Value value;
    };

    // Reads the file at `path` now (a missing file is an empty store).
    explicit SettingsStore(QString path);

    QString fileName() const { return path_; }

    // A finite number at `key`, written as a number; nothing else.
    std::optional<double> number(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    // The choice whose name the text at `key` is, exactly.
    template <typename E>
    std::optional<E> choice(const QString& key, std::span<const ChoiceName<E>> names) const
    {
        if (const std::optional<QString> t = text(key))
            for (const ChoiceName<E>& n : names)
                if (*t == QLatin1String(n.name))
                    return n.value;
        return std::nullopt;
    }
    template <typename E>
    static QString nameOf(E value, std::span<const ChoiceName<E>> names)
    {
        for (const ChoiceName<E>& n : names)
            if (n.value == value)
                return QLatin1String(n.name);
        return {};
    }

    // Each writes the file, whole, with the values given in place of what was at their
    // keys; true when the file was written. What another copy of the program wrote
    // meanwhile under other keys stays.
    bool set(std::initializer_list<Entry> entries) { return set(std::span<const Entry>(entries.begin(), entries.size())); }
    bool set(std::span<const Entry> entries);
    bool setNumber(const QString& key, double v) { return set({Entry{key, v}}); }
    bool setText(const QString& key, const QString& t) { return set({Entry{key, t}}); }
    // Forgets every value, and writes the file empty.
    bool clear();
    // Why the last write failed, as a phrase to follow the file's name; empty after one that succeeded.
    QString writeError() const { return writeError_; }

private:
    bool write(std::map<QString, QString> values);

    QString path_;
    std::map<QString, QString> values_;   // as the file held them, or as last written
    QString writeError_;
};

// The store every setting goes to. Tests (and a second copy of a program that wants none)
// point it at a file of their own; an empty path goes back to the user's.
SettingsStore& settingsStore();
void useSettingsFile(const QString& iniPath);

// A window's zoom in percent, as it was last left; nothing when none was kept or the
// kept one is no whole number from 100 to 1000 (the zoom steps are the caller's).
std::optional<int> savedZoomPercent(const QString& window);
bool saveZoomPercent(const QString& window, int percent);

// The folder a file dialog starts in: the one last chosen in it while that folder
// still exists, else the user's documents folder (then home), never the working one.
QString startFolder(const QString& dialog);
bool rememberFolder(const QString& dialog, const QString& folder);

} // namespace platform
