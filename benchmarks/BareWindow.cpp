// The floor of any Qt Widgets program here: the least a window with words
// costs. A frameless window of the main window's size, centred, showing one
// line of Arial text, with a title so that it can be found. The benchmark
// script starts it the same way as the program and times both.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(663, 336);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    window.setFont(arial);
    // Off the centre, whose pixel the stopwatch reads: a black stroke of a
    // letter there would read as a window not yet painted.
    auto* words = new QLabel(QStringLiteral("Zelvo e Lettere"), &window);
    words->move(24, 16);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = window.geometry();
        area.moveCenter(screen->geometry().center());
        window.move(area.topLeft());
    }
    window.show();
    return QApplication::exec();
}
