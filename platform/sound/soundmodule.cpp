// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/soundmodule.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

// Plays the file on a local event loop and returns true only when playback started and ended by
// itself within waitMs; a 3000 ms sound with waitMs 1000 gives false.
extern "C" Q_DECL_EXPORT bool suite_play_wave_file(const QString& absolutePath, long long waitMs)
{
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
        // Not playing ends the loop only after a start was seen.
        if (effect.isPlaying())
            started = true;
        else if (started)
            loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);

    effect.setSource(QUrl::fromLocalFile(absolutePath));
    effect.setLoopCount(1);
    effect.play();
    // An error raised before exec() cannot end the loop, as quit() has no effect on one not yet
    // running.
    if (effect.status() == QSoundEffect::Error)
        return false;
    bound.start(int(waitMs));
    // User input waits until the sound has ended, as with a blocking play.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool finished = started && !failed && !effect.isPlaying();
    effect.stop();
    return finished;
}
