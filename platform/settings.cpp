// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <cmath>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform {

namespace {

using Values = std::map<QString, QString>;

// QSettings reads and writes the INI text (its escapes and quoting stay those of the files
// the programs have always written), but on a private copy in a folder of this process's
// own: it opens its file itself, with no check of the file's type or size.
constexpr char kCopyName[] = "copy.ini";

std::optional<Values> decode(const QByteArray& bytes)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString copy = dir.filePath(QLatin1String(kCopyName));
    {
        QFile f(copy);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
            return std::nullopt;
    }
    QSettings s(copy, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return std::nullopt;
    Values values;
    for (const QString& key : s.allKeys()) {
        const QVariant v = s.value(key);
        // A list ("1,2") or a typed value is nothing the store wrote.
        if (v.typeId() == QMetaType::QString)
            values[key] = v.toString();
    }
    return values;
}

std::optional<QByteArray> encode(const Values& values)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString copy = dir.filePath(QLatin1String(kCopyName));
    {
        QSettings s(copy, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            s.setValue(key, value);
        s.sync();
        if (s.status() != QSettings::NoError)
            return std::nullopt;
    }
    if (values.empty())
        return QByteArray();
    QFile f(copy);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

struct FileRead {
    Values values;
    QString problem;   // why the file was not read, to warn of; empty when it was, or is missing, or garbage
};

FileRead readFile(const QString& path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    auto bytes = readFileBytes(path, kSettingsMaxBytes);
    if (const QString* why = std::get_if<QString>(&bytes))
        return {{}, *why};
    if (std::optional<Values> values = decode(std::get<QByteArray>(bytes)))
        return {std::move(*values), {}};
    return {};
}

std::unique_ptr<SettingsStore>& store()
{
    static std::unique_ptr<SettingsStore> s;
    return s;
}

// Where QSettings keeps a program's user settings on this system.
QString userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/celestial-navigation-suite/") + QCoreApplication::applicationName()
           + QStringLiteral(".ini");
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

} // namespace

SettingsStore::SettingsStore(QString path) : path_(std::move(path))
{
    FileRead read = readFile(path_);
    values_ = std::move(read.values);
    if (!read.problem.isEmpty())
        qWarning("%s: the settings file %s %s; the built-in settings are used.",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(path_), qPrintable(read.problem));
}

std::optional<double> SettingsStore::number(const QString& key) const
{
    const std::optional<QString> t = text(key);
    if (!t)
        return std::nullopt;
    bool ok = false;
    const double v = t->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<QString> SettingsStore::text(const QString& key) const
{
    const auto at = values_.find(key);
    if (at == values_.end())
        return std::nullopt;
    return at->second;
}

bool SettingsStore::set(std::span<const Entry> entries)
{
    // What the file holds now, so that another copy's values under other keys stay; a file
    // that cannot be read (garbage) is replaced by what this copy knows.
    Values values = values_;
    if (FileRead now = readFile(path_); now.problem.isEmpty() && !now.values.empty())
        values = std::move(now.values);
    for (const Entry& e : entries) {
        if (const double* v = std::get_if<double>(&e.value))
            values[e.key] = QString::number(*v, 'g', QLocale::FloatingPointShortest);
        else
            values[e.key] = std::get<QString>(e.value);
    }
    return write(std::move(values));
}

bool SettingsStore::clear()
{
    return write({});
}

bool SettingsStore::write(Values values)
{
    const std::optional<QByteArray> bytes = encode(values);
    if (!bytes) {
        writeError_ = QCoreApplication::translate("platform::Settings", "cannot be made");
        return false;
    }
    // The folder of the user's settings may not exist yet on a first run.
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        writeError_ = QCoreApplication::translate("platform::Settings", "its folder cannot be made");
        return false;
    }
    const WriteResult written = writeFileWhole(path_, *bytes);
    writeError_ = written.error;
    if (!written)
        return false;
    values_ = std::move(values);
    return true;
}

SettingsStore& settingsStore()
{
    std::unique_ptr<SettingsStore>& s = store();
    if (!s)
        s = std::make_unique<SettingsStore>(userSettingsPath());
    return *s;
}

void useSettingsFile(const QString& iniPath)
{
    if (iniPath.isEmpty())
        store().reset();
    else
        store() = std::make_unique<SettingsStore>(iniPath);
}

std::optional<int> savedZoomPercent(const QString& window)
{
    const std::optional<double> v = settingsStore().number(zoomGroup + keyPart(window));
    if (!v || *v < 100 || *v > 1000 || *v != std::floor(*v))
        return std::nullopt;
    return int(*v);
}

bool saveZoomPercent(const QString& window, int percent)
{
    return settingsStore().setNumber(zoomGroup + keyPart(window), percent);
}

QString startFolder(const QString& dialog)
{
    if (const std::optional<QString> kept = settingsStore().text(folderGroup + keyPart(dialog));
        kept && !kept->isEmpty() && QDir::isAbsolutePath(*kept) && QFileInfo(*kept).isDir())
        return *kept;
    return documentsFolder();
}

bool rememberFolder(const QString& dialog, const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    return settingsStore().setText(folderGroup + keyPart(dialog), QDir::cleanPath(folder));
}

} // namespace platform
