// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seeded random driver for one window of the suite: clicks, typed text, keys, scroll
// steps and mouse gestures, one at a time, with every modal dialog or message that the
// window opens answered by a random allowed choice. After each event it checks that the
// window is alive and that the invariants its target states still hold.
//
// The monkey runs from a single-shot timer that re-arms itself before each event, so
// when an event opens a modal dialog (whose exec() does not return until the dialog
// closes) the next events are sent from inside that dialog's event loop. Invariants
// are checked only once the handlers that an event started have returned to the loop.
//
// Seed and length come from MONKEY_SEED and MONKEY_EVENTS, or from --monkey-seed=N and
// --monkey-events=N on the command line; both are printed, so a failure repeats from
// them. A watchdog thread aborts the run, naming the last events, when no event has
// been sent for MONKEY_HANG_SECONDS (60 by default).

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QEventLoop;
class QWidget;

namespace monkey {

struct Settings {
    std::uint64_t seed = 20261220;
    long events = 2000;
    int hangSeconds = 60;
    bool verbose = false;   // MONKEY_VERBOSE=1: every event on stderr
    // The environment and the command line over the defaults given.
    static Settings fromEnvironment(long defaultEvents);
};

class Rng {
public:
    explicit Rng(std::uint64_t seed) : engine_(seed) {}
    // 0 .. n-1; 0 when n < 1.
    int below(int n);
    int between(int lo, int hi);   // inclusive
    double uniform(double lo, double hi);
    bool chance(double p);
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[std::size_t(below(int(v.size())))]; }

private:
    std::mt19937_64 engine_;
};

class Monkey;

// The window a monkey drives, and what it checks.
class Target {
public:
    virtual ~Target() = default;
    // The window to drive when no modal window is up; nullptr when it has closed and
    // restart() must bring it back (or the run fails: the window died).
    virtual QWidget* window() = 0;
    // Called when window() gave nullptr, once every handler has returned. Returns false
    // when the window was not meant to close, which fails the run. May block in a modal
    // exec() (a quiz opened again).
    virtual bool restart(Monkey&) { return false; }
    // Whether a modal window is one to drive like the main one (a quiz window) rather
    // than a dialog to answer.
    virtual bool drives(QWidget*) const { return false; }
    // Empty when the invariants seen from `top` (the window just driven) hold, else
    // what failed. Called only when the event's handlers have all returned.
    virtual QString check(QWidget* top) = 0;
    // Called once before the first event.
    virtual void begin(Monkey&) {}
    // Called with each dialog or message before the monkey answers it.
    virtual void sawDialog(QWidget*) {}
};

class Monkey : public QObject {
public:
    Monkey(QString name, Settings settings, Target& target);
    ~Monkey() override;

    // Runs the events; returns what failed, empty when nothing did.
    QString run();

    Rng& rng() { return rng_; }
    const Settings& settings() const { return settings_; }
    QString tempPath(const QString& name) const;
    long eventsSent() const { return sent_; }
    // One line of the event log; the last ones are printed with a failure or a hang.
    void note(long event, const QString& what);

private:
    void step();
    void finish();
    void fail(const QString& problem);
    void watch();
    QString recentEvents() const;

    QString name_;
    Settings settings_;
    Target& target_;
    Rng rng_;
    QTemporaryDir temp_;
    QEventLoop* loop_ = nullptr;
    long sent_ = 0;
    bool finishing_ = false;
    QString failure_;
    // The windows whose event is still being handled, outermost first.
    std::vector<QPointer<QWidget>> acting_;

    mutable std::mutex logMutex_;
    std::deque<QString> log_;
    std::atomic<long> heartbeat_{0};
    std::atomic<bool> stop_{false};
    std::thread watchdog_;
};

} // namespace monkey
