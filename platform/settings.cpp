// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <cmath>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

// Keeps zooms, folders and sight conditions in one QSettings object, which store() owns and
// settingsStore() creates on first use. Reads check the store's status and then the value, and
// fall back to nothing or to a default folder. Writes set their values and finish in written(),
// which reports the outcome. useSettingsFile() replaces the object, so a reference from
// settingsStore() holds only until then.
std::unique_ptr<QSettings>& store()
{
    static std::unique_ptr<QSettings> s;
    return s;
}

// A key of the program's own: '/' and '\' would make groups of a dialog's title.
QString keyPart(const QString& name)
{
    // "Plot/Chart" becomes "Plot_Chart", and a blank name becomes "_" so that the key never ends
    // at its group prefix.
    QString k = name.trimmed();
    k.replace(QLatin1Char('/'), QLatin1Char('_'));
    k.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return k.isEmpty() ? QStringLiteral("_") : k;
}

// The value at key when the file was readable and it is a number in [low, high].
std::optional<double> number(const QString& key, double low, double high)
{
    QSettings& s = settingsStore();
    if (s.status() != QSettings::NoError)
        return std::nullopt;
    bool ok = false;
    const double v = s.value(key).toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < low || v > high)
        return std::nullopt;
    return v;
}

bool written(QSettings& s)
{
    // Without sync() the values would be written later, and status() could not yet tell of a
    // failed write.
    s.sync();
    return s.status() == QSettings::NoError;
}

QString documentsFolder()
{
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QString dir = QStandardPaths::writableLocation(location);
        if (!dir.isEmpty() && QFileInfo(dir).isDir())
            return dir;
    }
    return QDir::homePath();
}

const QString zoomGroup = QStringLiteral("zoom/");
const QString folderGroup = QStringLiteral("folders/");
const QString sightGroup = QStringLiteral("sight/");

} // namespace

QSettings& settingsStore()
{
    std::unique_ptr<QSettings>& s = store();
    // The application name picks the file and is read only here, so it must be set before the
    // first access.
    if (!s) {
        s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("celestial-navigation-suite"),
                                        QCoreApplication::applicationName());
    }
    return *s;
}

void useSettingsFile(const QString& iniPath)
{
    // An emptied store makes the next settingsStore() call open the user's file again.
    if (iniPath.isEmpty())
        store().reset();
    else
        store() = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

std::optional<int> savedZoomPercent(const QString& window)
{
    const std::optional<double> v = number(zoomGroup + keyPart(window), 100, 1000);
    // A kept 150.5 reads as nothing rather than as 150; the range check in number() already
    // ensures that the cast below fits an int.
    if (!v || *v != std::floor(*v))
        return std::nullopt;
    return int(*v);
}

bool saveZoomPercent(const QString& window, int percent)
{
    QSettings& s = settingsStore();
    s.setValue(zoomGroup + keyPart(window), percent);
    return written(s);
}

QString startFolder(const QString& dialog)
{
    QSettings& s = settingsStore();
    if (s.status() == QSettings::NoError) {
        const QString kept = s.value(folderGroup + keyPart(dialog)).toString();
        // A relative path would be resolved against the working folder, so it is passed over like
        // a folder that is gone.
        if (!kept.isEmpty() && QDir::isAbsolutePath(kept) && QFileInfo(kept).isDir())
            return kept;
    }
    return documentsFolder();
}

bool rememberFolder(const QString& dialog, const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    QSettings& s = settingsStore();
    // cleanPath() makes "/a/b/../c" into "/a/c" before it is kept.
    s.setValue(folderGroup + keyPart(dialog), QDir::cleanPath(folder));
    return written(s);
}

SightConditions savedSightConditions()
{
    SightConditions c;
    // Each number is checked on its own, so one bad entry leaves the others usable.
    c.heightOfEye = number(sightGroup + QStringLiteral("heightOfEye"), 0, 10000);
    c.indexCorrection = number(sightGroup + QStringLiteral("indexCorrection"), -600, 600);
    c.temperature = number(sightGroup + QStringLiteral("temperature"), -90, 60);
    c.pressure = number(sightGroup + QStringLiteral("pressure"), 800, 1100);
    QSettings& s = settingsStore();
    if (s.status() == QSettings::NoError) {
        // Any other text, or none, leaves the unit empty.
        const QString unit = s.value(sightGroup + QStringLiteral("heightUnit")).toString();
        if (unit == QLatin1String("m"))
            c.heightUnit = HeightUnit::Metres;
        else if (unit == QLatin1String("ft"))
            c.heightUnit = HeightUnit::Feet;
    }
    return c;
}

bool saveSightConditions(const SightConditions& c)
{
    QSettings& s = settingsStore();
    // The table points into c, so empty optionals can be told from values without copying them.
    const std::pair<const char*, const std::optional<double>*> numbers[] = {
        {"heightOfEye", &c.heightOfEye},
        {"indexCorrection", &c.indexCorrection},
        {"temperature", &c.temperature},
        {"pressure", &c.pressure},
    };
    for (const auto& [name, value] : numbers) {
        // An absent value is skipped, not removed: what an earlier save stored under that key
        // stays and will be read back.
        if (*value)
            s.setValue(sightGroup + QLatin1String(name), **value);
    }
    if (c.heightUnit)
        s.setValue(sightGroup + QStringLiteral("heightUnit"),
                   *c.heightUnit == HeightUnit::Feet ? QStringLiteral("ft") : QStringLiteral("m"));
    // One sync covers all the values set above.
    return written(s);
}

} // namespace platform
