// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs keep between runs: written and read back, a file that is unreadable
// or holds nonsense read as nothing kept, and a settings path that is a FIFO, a device or
// a file too large neither read (never a wait) nor replaced.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "platform/settings.h"

using namespace platform;

namespace {

// A settings file of the test's own, put back to the run's when done.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("kept.ini"));
        useSettingsFile(path);
    }
    void TearDown() override { useSettingsFile(dir.filePath(QStringLiteral("after.ini"))); }

    // Writes bytes as the whole settings file and opens it afresh.
    void fileHolds(const QByteArray& bytes);

    QTemporaryDir dir;
    QString path;
};

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

enum class Unit { Metres, Feet };
constexpr ChoiceName<Unit> unitNames[] = {{Unit::Metres, "m"}, {Unit::Feet, "ft"}};

void SettingsTest::fileHolds(const QByteArray& bytes)
{
    useSettingsFile(dir.filePath(QStringLiteral("other.ini")));
    writeBytes(path, bytes);
    useSettingsFile(path);
}

QString documents()
{
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(d).exists() ? d : QDir::homePath();
}

} // namespace

TEST_F(SettingsTest, WrittenAndReadBackFromTheFile)
{
    EXPECT_TRUE(saveZoomPercent(QStringLiteral("Form1"), 175));
    EXPECT_TRUE(saveZoomPercent(QStringLiteral("QuizMenu"), 250));
    EXPECT_TRUE(rememberFolder(QStringLiteral("Save Plot As"), dir.path()));
    EXPECT_TRUE(settingsStore().set({{QStringLiteral("work/height"), 12.5},
                                     {QStringLiteral("work/unit"), QStringLiteral("ft")},
                                     {QStringLiteral("work/ic"), -2.4},
                                     {QStringLiteral("work/note"), QStringLiteral("a text, with \"quotes\" = and ; \u00b0")}}));

    // As the next run finds them: the file opened anew.
    useSettingsFile(dir.filePath(QStringLiteral("other.ini")));
    useSettingsFile(path);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Form1")), 175);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("QuizMenu")), 250);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Sight")), std::nullopt);
    EXPECT_EQ(startFolder(QStringLiteral("Save Plot As")), dir.path());
    EXPECT_EQ(startFolder(QStringLiteral("Open Plot")), documents());
    const SettingsStore& store = settingsStore();
    EXPECT_EQ(store.number(QStringLiteral("work/height")), 12.5);
    EXPECT_EQ(store.number(QStringLiteral("work/ic")), -2.4);
    EXPECT_EQ(store.choice<Unit>(QStringLiteral("work/unit"), unitNames), Unit::Feet);
    EXPECT_EQ(store.text(QStringLiteral("work/note")), QStringLiteral("a text, with \"quotes\" = and ; \u00b0"));
    EXPECT_EQ(store.number(QStringLiteral("work/note")), std::nullopt);
    EXPECT_EQ(store.choice<Unit>(QStringLiteral("work/note"), unitNames), std::nullopt);
    EXPECT_EQ(store.number(QStringLiteral("work/none")), std::nullopt);
    // As QSettings reads them: the file is the INI file the programs always wrote.
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("zoom/Form1")).toInt(), 175);
    EXPECT_EQ(file.value(QStringLiteral("work/unit")).toString(), QStringLiteral("ft"));
}

TEST_F(SettingsTest, TheFirstFolderIsTheDocumentsNotTheWorkingOne)
{
    EXPECT_EQ(startFolder(QStringLiteral("Export")), documents());
    // A folder kept that is gone is no start either.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    ASSERT_TRUE(rememberFolder(QStringLiteral("Export"), dir.filePath(QStringLiteral("gone"))));
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("gone")));
    EXPECT_EQ(startFolder(QStringLiteral("Export")), documents());
    EXPECT_FALSE(rememberFolder(QStringLiteral("Export"), QStringLiteral("relative/folder")));
}

TEST_F(SettingsTest, NonsenseReadsAsNothingKept)
{
    fileHolds("[zoom]\nForm1=banana\nQuizMenu=1e308\nSight=150.5\nGuide=-100\n"
              "[folders]\nExport=relative\nOpen=\n"
              "[work]\nheight=nan\nunit=furlongs\nic=inf\nlist=1,2\n");
    for (const char* window : {"Form1", "QuizMenu", "Sight", "Guide"})
        EXPECT_EQ(savedZoomPercent(QLatin1String(window)), std::nullopt) << window;
    EXPECT_EQ(startFolder(QStringLiteral("Export")), documents());
    EXPECT_EQ(startFolder(QStringLiteral("Open")), documents());
    const SettingsStore& store = settingsStore();
    EXPECT_FALSE(store.number(QStringLiteral("work/height")) || store.number(QStringLiteral("work/ic")) ||
                 store.choice<Unit>(QStringLiteral("work/unit"), unitNames) || store.text(QStringLiteral("work/list")));
}

TEST_F(SettingsTest, AnUnreadableFileIsIgnored)
{
    QByteArray garbage("[zoom\n\x00\xff\xfe=\"\n[[[]]]=\\\n");
    garbage.append(QByteArray(5000, '\xff'));
    fileHolds(garbage);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Form1")), std::nullopt);
    EXPECT_EQ(startFolder(QStringLiteral("Export")), documents());
    EXPECT_FALSE(settingsStore().number(QStringLiteral("work/height")));
    // The next write is judged by itself: the garbage is replaced by a good file.
    EXPECT_TRUE(saveZoomPercent(QStringLiteral("Form1"), 200));
    EXPECT_TRUE(settingsStore().writeError().isEmpty());
    useSettingsFile(path);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Form1")), 200);

    // A folder in the settings' place: nothing can be read or written, nothing breaks.
    useSettingsFile(dir.path());
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Form1")), std::nullopt);
    EXPECT_FALSE(saveZoomPercent(QStringLiteral("Form1"), 200));
}

namespace {

// Opens the writing end of `fifo` once `after` has passed, again and again until it is
// stopped: a reader waiting in open() for a writer is then set free and sees an empty
// file, so a test of code that would wait on the FIFO fails instead of hanging.
class FifoWatchdog {
public:
    FifoWatchdog(const QString& fifo, std::chrono::milliseconds after)
        : thread_([this, name = QFile::encodeName(fifo), after] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (stopped_.wait_for(lock, after, [this] { return stop_; }))
                  return;
              while (!stopped_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stop_; })) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                      fired_ = true;
                  }
              }
          })
    {
    }
    ~FifoWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_all();
        thread_.join();
    }
    bool fired() const { return fired_; }

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

// The warnings Qt's message handler is given while it lives.
class Warnings {
public:
    Warnings()
    {
        said().clear();
        previous_ = qInstallMessageHandler(&Warnings::handle);
    }
    ~Warnings() { qInstallMessageHandler(previous_); }
    qsizetype naming(const QString& text) const { return said().filter(text).size(); }

private:
    static QStringList& said()
    {
        static QStringList s;
        return s;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            said() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

} // namespace

TEST_F(SettingsTest, AFifoADeviceOrALargeFileIsNeitherReadNorReplaced)
{
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A device of the test's own, never one of the system's: a store that wrongly
    // replaced it (as root) would replace only this copy.
    const QString device = dir.filePath(QStringLiteral("null"));
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here (not root)";
    const QByteArray kept = "[zoom]\nForm1=200\n";
    // A comment line makes the file as large as asked.
    const auto fileOf = [&](qint64 size) { return kept + ';' + QByteArray(size - kept.size() - 2, 'x') + '\n'; };
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        bool replaced;    // a regular file the next write may replace
        bool warned;      // not read, and said so once
        std::optional<int> zoom;   // as read
    } rows[] = {
        {"a FIFO", [&](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, false,
         true, std::nullopt},
        {"a link to a FIFO", [&](const QString& p) { ASSERT_TRUE(QFile::link(fifo, p)); }, false, true, std::nullopt},
        {"a link to a device", [&](const QString& p) { ASSERT_TRUE(QFile::link(device, p)); }, false, true,
         std::nullopt},
        {"a file of 1 MiB", [&](const QString& p) { writeBytes(p, fileOf(kSettingsMaxBytes)); }, true, false, 200},
        {"a file over 1 MiB", [&](const QString& p) { writeBytes(p, fileOf(kSettingsMaxBytes + 1)); }, true, true,
         std::nullopt},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString settings = dir.filePath(QStringLiteral("settings%1.ini").arg(++n));
        row.make(settings);
        const QFileInfo before(settings);
        Warnings warnings;
        {
            FifoWatchdog watchdog(QFileInfo(settings).canonicalFilePath(), std::chrono::seconds(5));
            useSettingsFile(settings);
            EXPECT_EQ(savedZoomPercent(QStringLiteral("Form1")), row.zoom);
            EXPECT_EQ(saveZoomPercent(QStringLiteral("Form2"), 300), row.replaced);
            EXPECT_FALSE(watchdog.fired()) << "the settings store waited on a FIFO";
        }
        EXPECT_EQ(warnings.naming(settings), row.warned ? 1 : 0);
        const QFileInfo after(settings);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile() || row.replaced);
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        if (row.replaced) {
            useSettingsFile(settings);
            EXPECT_EQ(savedZoomPercent(QStringLiteral("Form2")), 300);
        }
        useSettingsFile(path);
    }
}
