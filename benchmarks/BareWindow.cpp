// The floor of any Qt Widgets program here: an empty frameless window of the
// main window's size, centred, with a title so that it can be found. The
// benchmark script starts it the same way as the program and times both.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(663, 336);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = window.geometry();
        area.moveCenter(screen->geometry().center());
        window.move(area.topLeft());
    }
    window.show();
    return QApplication::exec();
}
