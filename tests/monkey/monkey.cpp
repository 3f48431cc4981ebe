// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/monkey.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include "monkey/dialoganswers.h"
#include "monkey/userevents.h"

namespace monkey {

namespace {

// Runs a seeded stream of random input against one window on the GUI thread while a second thread
// watches for a stall. run() installs the message handler, starts the watchdog and enters a local
// event loop, where step() picks the popup, dialog or window to act on and the target checks the
// result. Reaching the event count or failing leads to finish(), which unwinds open modal windows
// before that loop may quit. The watchdog shares only the heartbeat, the stop flag and the log,
// which a mutex guards and this constant bounds.
constexpr std::size_t logLength = 40;

// --name=value on the command line, else the environment variable, else empty.
QString option(const char* flag, const char* variable)
{
    // The "=" belongs to the prefix, so --monkey-seed=5 yields "5". An argument with nothing after
    // the "=" yields an empty string and hides the environment variable, so the caller keeps its
    // default.
    const QString prefix = QStringLiteral("--") + QLatin1String(flag) + QLatin1Char('=');
    for (const QString& arg : QCoreApplication::arguments())
        if (arg.startsWith(prefix))
            return arg.mid(prefix.size());
    return qEnvironmentVariable(variable);
}

// Qt's warnings are counted and each different one is shown once, so that a long run
// keeps its log readable; anything worse goes to the handler that was there before.
QtMessageHandler previousHandler = nullptr;
QSet<QString> seenWarnings;
// Points at the running monkey's sent_ so that a plain function can name the event; null outside
// run(), when event 0 is printed.
const long* currentEvent = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Debug and info messages are treated like warnings. The full text is the key, so two messages
    // that differ only in a number are both shown.
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) {
        if (!seenWarnings.contains(text)) {
            seenWarnings.insert(text);
            std::fprintf(stderr, "monkey: Qt says at event %ld (shown once): %s\n", currentEvent ? *currentEvent : 0L,
                         qPrintable(text));
        }
        return;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

Settings Settings::fromEnvironment(long defaultEvents)
{
    // A value that does not parse leaves its default in place. An event count of 0 is accepted and
    // ends the run at the first step, while the hang limit must be at least 1.
    Settings s;
    s.events = defaultEvents;
    bool ok = false;
    if (const QString v = option("monkey-seed", "MONKEY_SEED"); !v.isEmpty()) {
        const qulonglong seed = v.toULongLong(&ok);
        if (ok)
            s.seed = seed;
    }
    if (const QString v = option("monkey-events", "MONKEY_EVENTS"); !v.isEmpty()) {
        const long n = v.toLong(&ok);
        if (ok && n >= 0)
            s.events = n;
    }
    if (const QString v = option("monkey-hang-seconds", "MONKEY_HANG_SECONDS"); !v.isEmpty()) {
        const int n = v.toInt(&ok);
        if (ok && n > 0)
            s.hangSeconds = n;
    }
    s.verbose = option("monkey-verbose", "MONKEY_VERBOSE") == QLatin1String("1");
    return s;
}

int Rng::below(int n)
{
    // The distribution needs a range that is not empty. This early return draws nothing, so the
    // random sequence does not move on.
    if (n < 1)
        return 0;
    return int(std::uniform_int_distribution<int>(0, n - 1)(engine_));
}

int Rng::between(int lo, int hi)
{
    // Requires lo <= hi, and both ends can come up.
    return int(std::uniform_int_distribution<int>(lo, hi)(engine_));
}

double Rng::uniform(double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

bool Rng::chance(double p)
{
    // The draw lies in 0 up to but not including 1, so a p of 0 never succeeds.
    return uniform(0.0, 1.0) < p;
}

Monkey::Monkey(QString name, Settings settings, Target& target)
    : name_(std::move(name)), settings_(settings), target_(target), rng_(settings.seed)
{
}

Monkey::~Monkey()
{
    // run() has normally joined the thread already. Destroying a std::thread that is still
    // joinable would terminate the program.
    stop_ = true;
    if (watchdog_.joinable())
        watchdog_.join();
}

QString Monkey::tempPath(const QString& name) const
{
    return QDir(temp_.path()).filePath(name);
}

void Monkey::note(long event, const QString& what)
{
    if (settings_.verbose)
        std::fprintf(stderr, "monkey %s #%ld: %s\n", qPrintable(name_), event, qPrintable(what));
    // The GUI thread writes the log and the watchdog reads it when it reports a hang, so both
    // sides take the lock.
    std::lock_guard<std::mutex> lock(logMutex_);
    log_.push_back(QStringLiteral("#%1 %2").arg(event).arg(what));
    while (log_.size() > logLength)
        log_.pop_front();
}

QString Monkey::recentEvents() const
{
    std::lock_guard<std::mutex> lock(logMutex_);
    QStringList lines;
    for (const QString& l : log_)
        lines << QStringLiteral("  ") + l;
    return lines.join(QLatin1Char('\n'));
}

QString Monkey::run()
{
    std::fprintf(stderr, "monkey %s: seed %llu, %ld events (repeat with MONKEY_SEED=%llu MONKEY_EVENTS=%ld)\n",
                 qPrintable(name_), static_cast<unsigned long long>(settings_.seed), settings_.events,
                 static_cast<unsigned long long>(settings_.seed), settings_.events);
    // Set before the handler goes in, and cleared only after the old handler is back, so the
    // pointer cannot outlive this monkey while the handler uses it.
    currentEvent = &sent_;
    previousHandler = qInstallMessageHandler(countingHandler);
    // Started before begin(), so a target that blocks while it sets itself up is caught as well.
    watchdog_ = std::thread([this] { watch(); });
    const auto started = std::chrono::steady_clock::now();

    target_.begin(*this);
    QEventLoop loop;
    loop_ = &loop;
    // Queued rather than called, because step() relies on a running loop and finish() on loop_
    // being set.
    QTimer::singleShot(0, this, &Monkey::step);
    loop.exec();
    loop_ = nullptr;

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The watchdog looks at the flag between its short sleeps, so the join waits about a tenth of
    // a second at most.
    stop_ = true;
    watchdog_.join();
    qInstallMessageHandler(previousHandler);
    currentEvent = nullptr;
    std::fprintf(stderr, "monkey %s: %ld events in %.1f s, %lld different Qt warnings, %s\n", qPrintable(name_), sent_,
                 seconds, static_cast<long long>(seenWarnings.size()),
                 failure_.isEmpty() ? "no failure" : "FAILED");
    return failure_;
}

void Monkey::step()
{
    // A step armed before the run began to finish may still fire; it must send nothing more.
    if (finishing_)
        return;
    if (sent_ >= settings_.events) {
        finish();
        return;
    }
    // Armed before the event: an event that opens a modal dialog sends the next ones
    // from inside the dialog's own loop.
    QTimer::singleShot(0, this, &Monkey::step);

    // A popup holds the input, even above a modal dialog, so it is dealt with first.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        const long event = ++sent_;
        // Stored before the event is sent, so the watchdog measures how long this event keeps the
        // loop from sending another.
        heartbeat_ = event;
        note(event, monkey::answerPopup(popup, *this));
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !target_.drives(modal)) {
        const long event = ++sent_;
        heartbeat_ = event;
        note(event, QStringLiteral("answer %1 \"%2\"").arg(QLatin1String(modal->metaObject()->className()),
                                                            modal->windowTitle()));
        // The target sees the dialog while it is still open, since answering may close and destroy
        // it.
        target_.sawDialog(modal);
        note(event, monkey::answerDialog(modal, *this));
        return;
    }
    QWidget* window = modal ? modal : target_.window();
    if (!window) {
        // A window closed inside a handler that has not returned yet: wait for it (the
        // watchdog sees a handler that never does).
        if (!acting_.empty())
            return;
        const long event = ++sent_;
        heartbeat_ = event;
        note(event, QStringLiteral("the window has closed; starting it again"));
        // The null entry marks a restart in progress. restart() may block in a modal loop, and
        // until it returns finish() must not quit the outer loop, nor may a nested step start a
        // second restart.
        acting_.emplace_back(nullptr);
        const bool restarted = target_.restart(*this);
        acting_.pop_back();
        if (!restarted)
            fail(QStringLiteral("the window closed"));
        return;
    }
    const long event = ++sent_;
    heartbeat_ = event;
    if (!window->isVisible()) {
        fail(QStringLiteral("the window %1 is no longer shown").arg(window->objectName()));
        return;
    }

    // The event may destroy the window; this pointer then turns null and check() receives null.
    QPointer<QWidget> driven(window);
    acting_.emplace_back(window);
    note(event, QStringLiteral("to %1:").arg(window->objectName()));
    const QString what = sendRandomEvent(window, rng_);
    acting_.pop_back();
    note(event, what);
    // A step nested inside the event may have failed or used up the count, so there is nothing
    // left to check.
    if (finishing_)
        return;
    // Settled: no event on this window is still inside a handler (one that waits in a
    // dialog of its own, say); its invariants hold only then.
    for (const QPointer<QWidget>& w : acting_)
        if (w && w == driven)
            return;
    // Example: window A opens quiz B from a handler. acting_ still holds A while B is driven, so B
    // is checked and A is not until its own handler returns.
    const QString problem = target_.check(driven.data());
    if (!problem.isEmpty())
        fail(problem);
}

void Monkey::finish()
{
    if (!finishing_)
        finishing_ = true;
    // Modal windows close from the innermost out; each nested loop must return before
    // the outer one can, so the closing goes on from the loop each time.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // One window is closed for each pass, then the function queues itself again.
        popup->close();
        QTimer::singleShot(0, this, &Monkey::finish);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
        QTimer::singleShot(0, this, &Monkey::finish);
        return;
    }
    // No modal window is left, but a handler further down the stack has not returned; quitting now
    // would end the loop beneath it.
    if (!acting_.empty()) {
        QTimer::singleShot(0, this, &Monkey::finish);
        return;
    }
    if (loop_)
        loop_->quit();
}

void Monkey::fail(const QString& problem)
{
    // Only the first failure is kept, since later ones may follow from it.
    if (failure_.isEmpty()) {
        failure_ = QStringLiteral("monkey %1: seed %2, event %3: %4\nlast events:\n%5")
                       .arg(name_)
                       .arg(settings_.seed)
                       .arg(sent_)
                       .arg(problem, recentEvents());
        std::fprintf(stderr, "%s\n", qPrintable(failure_));
    }
    finish();
}

void Monkey::watch()
{
    long last = -1;
    int still = 0;
    while (!stop_) {
        // Ten sleeps of 100 ms make one round of about a second, which lets `still` count seconds.
        for (int k = 0; k < 10 && !stop_; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long now = heartbeat_;
        // `last` starts at -1, so the first round always counts as progress. With a limit of 60,
        // the abort comes after 60 further rounds with the same event number.
        if (now != last) {
            last = now;
            still = 0;
            continue;
        }
        if (++still >= settings_.hangSeconds && !stop_) {
            std::fprintf(stderr, "monkey %s: HANG: no event for %d s after event %ld, seed %llu\nlast events:\n%s\n",
                         qPrintable(name_), still, now, static_cast<unsigned long long>(settings_.seed),
                         qPrintable(recentEvents()));
            // abort() need not flush streams, so the report is pushed out first.
            std::fflush(stderr);
            std::abort();
        }
    }
}

} // namespace monkey
