// SPDX-License-Identifier: GPL-3.0-or-later
// The wave player: plays a short sound in bounded time; every failure is quick and silent.
#include <cmath>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/waveplayer.h"

using namespace platform;

namespace {

void put32(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

void put16(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}

// 16-bit mono PCM at 8000 Hz: a quiet tone of the given length. dataSizeField lets a test
// write a header that promises more (or less) than the file holds.
QByteArray wave(int ms, long long dataSizeField = -1, bool withFormat = true, quint32 byteRate = 16000)
{
    const int frames = 8 * ms;
    QByteArray pcm;
    for (int i = 0; i < frames; ++i)
        put16(pcm, quint16(qint16(2000 * std::sin(i * 0.3))));
    QByteArray fmt;
    if (withFormat) {
        fmt += "fmt ";
        put32(fmt, 16);
        put16(fmt, 1);       // PCM
        put16(fmt, 1);       // mono
        put32(fmt, 8000);    // samples a second
        put32(fmt, byteRate);
        put16(fmt, 2);       // bytes a frame
        put16(fmt, 16);      // bits a sample
    }
    QByteArray body = "WAVE" + fmt + "data";
    put32(body, dataSizeField < 0 ? quint32(pcm.size()) : quint32(dataSizeField));
    body += pcm;
    QByteArray file = "RIFF";
    put32(file, quint32(body.size()));
    return file + body;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

} // namespace

TEST(WaveHeader, LengthComesFromTheHeaderAndTheDataPresent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        QByteArray bytes;
        long long ms;
    };
    const Case cases[] = {
        {"300 ms tone", wave(300), 300},
        {"header promises 10 s, file holds 300 ms", wave(300, 160000), 300},
        {"header promises less than present", wave(300, 1600), 100},
        {"no format chunk", wave(300, -1, false), -1},
        {"byte rate 0", wave(300, -1, true, 0), -1},
        {"not a RIFF file", QByteArray("hello, this is not a sound at all"), -1},
        {"cut inside the header", wave(300).left(20), -1},
        {"empty file", QByteArray(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(waveDurationMs(writeFile(dir, "t.wav", c.bytes)), c.ms) << c.what;
    EXPECT_EQ(waveDurationMs(dir.filePath("missing.wav")), -1);
}

TEST(WaveHeader, TheWaitIsBoundedByTheDataAndTenSeconds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A header may promise 4 GB (some 74 hours here); the wait follows the 300 ms held.
    const QString lying = writeFile(dir, "lying.wav", wave(300, 0xFFFFFFF0LL));
    EXPECT_EQ(waveDurationMs(lying), 300);
    EXPECT_LE(waveWaitMs(lying), 300 + 3000);
    EXPECT_GT(waveWaitMs(lying), 300);
    // A minute of sound held in the file: the wait stops at ten seconds.
    EXPECT_EQ(waveWaitMs(writeFile(dir, "minute.wav", wave(60000))), 10000);
    EXPECT_EQ(waveWaitMs(dir.filePath("missing.wav")), -1);

    // Not a regular file, or too large: not opened, not played, and no wait on a FIFO.
    const QString fifo = dir.filePath("fifo.wav");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(waveDurationMs(fifo), -1);
    EXPECT_FALSE(WavePlayer().play(fifo));
    const QString zero = dir.filePath("zero.wav");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    EXPECT_EQ(waveDurationMs(zero), -1);
    // 17 MiB of sound behind a true header.
    const QString huge = writeFile(dir, "huge.wav", wave(17 * 1024 * 1024 / 16));
    EXPECT_GT(QFileInfo(huge).size(), kMaxWaveBytes);
    EXPECT_EQ(waveDurationMs(huge), -1);
}

// The player is loaded from where the programs find it; without it every sound would be
// silent, which no other test could tell from a machine without a sound device.
TEST(WavePlayer, TheSoundModuleIsFoundFromTheProgramsFolder)
{
    EXPECT_TRUE(soundModuleAvailable());
}

TEST(WavePlayer, PlaysAShortSoundWithinItsLengthAndAMargin)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "applaus.wav", wave(300));
    QElapsedTimer clock;
    clock.start();
    WavePlayer player;
    const bool played = player.play(path);
    const qint64 elapsed = clock.elapsed();
    // Without a sound device it returns false at once; with one it plays to the end.
    EXPECT_LT(elapsed, 300 + 2500 + 1000) << "played " << played;
    if (played) {
        EXPECT_GE(elapsed, 250);
    }
}

TEST(WavePlayer, FailuresAreQuickAndSilent)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"missing file", dir.filePath("Sorry.wav")},
        {"corrupt file", writeFile(dir, "toobad.wav", QByteArray(4096, '\x5a'))},
        {"folder", dir.path()},
        {"empty name", QString()},
    };
    WavePlayer player;
    for (const Case& c : cases) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(player.play(c.path)) << c.what;
        EXPECT_LT(clock.elapsed(), 500) << c.what;
    }
}
