// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/waveplayer.h"

#include <algorithm>
#include <cstring>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QtEndian>
#include "platform/sound/soundmodule.h"

// Where the sound module lies from the programs' folder; the build sets it from the
// installed layout.
#ifndef SUITE_SOUND_FROM_BIN
#define SUITE_SOUND_FROM_BIN "../lib/celestial-navigation-suite"
#endif

namespace platform {

namespace {

// Beyond the sound's own length: loading it, opening the device and draining the sound
// server's buffer, which takes well over a second on some servers.
constexpr long long marginMs = 2500;

quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

long long waveDurationMs(const QString& file)
{
    // Checked before the open, which would wait on a FIFO for a writer.
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > kMaxWaveBytes)
        return -1;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const qint64 fileSize = f.size();
    char riff[12];
    if (f.read(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0 || memcmp(riff + 8, "WAVE", 4) != 0)
        return -1;

    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    bool haveFormat = false;
    // Walk the chunks: "fmt " gives the rate, "data" the sound; others are skipped.
    while (true) {
        char head[8];
        if (f.read(head, 8) != 8)
            return -1;
        const quint32 size = le32(head + 4);
        const qint64 start = f.pos();
        if (memcmp(head, "fmt ", 4) == 0) {
            if (size < 16)
                return -1;
            char fmt[16];
            if (f.read(fmt, 16) != 16)
                return -1;
            const quint16 format = le16(fmt);
            const quint16 channels = le16(fmt + 2);
            const quint32 sampleRate = le32(fmt + 4);
            byteRate = le32(fmt + 8);
            blockAlign = le16(fmt + 12);
            const quint16 bits = le16(fmt + 14);
            // PCM, IEEE float or the extensible header around them.
            if ((format != 1 && format != 3 && format != 0xFFFE) || channels == 0 || sampleRate == 0
                || byteRate == 0 || blockAlign == 0 || bits == 0)
                return -1;
            haveFormat = true;
        } else if (memcmp(head, "data", 4) == 0) {
            if (!haveFormat)
                return -1;
            // A header may promise more than the file holds: count what is there.
            const qint64 present = std::min<qint64>(size, fileSize - start);
            const qint64 frames = present / blockAlign;
            return frames * blockAlign * 1000 / byteRate;
        }
        const qint64 next = start + qint64(size) + (size & 1);
        if (next > fileSize || !f.seek(next))
            return -1;
    }
}

long long waveWaitMs(const QString& file)
{
    const long long duration = waveDurationMs(file);
    if (duration <= 0)
        return -1;
    return std::min(duration + marginMs, kMaxWaitMs);
}

namespace {

// The sound module, loaded at the first sound and kept to the end of the run; null
// when it cannot be loaded (then every sound is silent).
SuitePlayWaveFile soundModule()
{
    static const SuitePlayWaveFile entry = [] {
        const QString name = QStringLiteral("suite_sound");
        // Beside the installed programs' lib folder, as the build tree mirrors it.
        const QDir folder(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(SUITE_SOUND_FROM_BIN)));
        QLibrary module(folder.filePath(name));
        if (!module.load())
            return SuitePlayWaveFile(nullptr);
        return reinterpret_cast<SuitePlayWaveFile>(module.resolve(SUITE_SOUND_ENTRY));
    }();
    return entry;
}

} // namespace

bool soundModuleAvailable() { return soundModule() != nullptr; }

bool WavePlayer::play(const QString& file)
{
    const long long wait = waveWaitMs(file);
    if (wait < 0)
        return false;
    const SuitePlayWaveFile playFile = soundModule();
    return playFile && playFile(QFileInfo(file).absoluteFilePath(), wait);
}

} // namespace platform
