// Stands in for the program until its forms exist: an empty window under its title.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tallowin"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
