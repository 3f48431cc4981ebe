// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/waveplayer.h"

#include <algorithm>
#include <cstring>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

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

bool WavePlayer::play(const QString& file)
{
    const long long wait = waveWaitMs(file);
    if (wait < 0)
        return false;
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;

    QSoundEffect effect;
    QEventLoop loop;
    bool started = false;
    bool failed = false;
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Error) {
            failed = true;
            loop.quit();
        }
    });
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (effect.isPlaying())
            started = true;
        else if (started)
            loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);

    effect.setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    effect.setLoopCount(1);
    effect.play();
    if (effect.status() == QSoundEffect::Error)
        return false;
    bound.start(int(wait));
    // User input waits until the sound has ended, as with a blocking play.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool finished = started && !failed && !effect.isPlaying();
    effect.stop();
    return finished;
}

} // namespace platform
