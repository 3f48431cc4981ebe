// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a program's start-up: a bare Qt Widgets window of the given size in
// pixels, one plain QWidget, that quits once it has been painted the first time, as the
// programs do with SUITE_QUIT_AFTER_FIRST_PAINT set (suite/runprogram.h). What a
// program's start costs over this is the cost of its own start.
//   bare_window WIDTH HEIGHT
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Quits after the first paint of the window has run to its end.
class QuitAfterPaint : public QObject {
public:
    explicit QuitAfterPaint(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_ && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget& window_;
    bool done_ = false;
};

int side(const char* text)
{
    const int v = QByteArray(text).toInt();
    return v > 0 && v <= 16384 ? v : 640;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(argc > 2 ? side(argv[1]) : 640, argc > 2 ? side(argv[2]) : 480);
    QuitAfterPaint quit(window);
    window.show();
    return app.exec();
}
