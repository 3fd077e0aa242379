// The platform floor: a Qt window of the clock's size and flags that does nothing at all. With --tick it also
// wakes every 450 ms, as the clock does, and does nothing then either: the cost of a wake-up in Qt's event loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    const bool tick = argc > 1 && std::strcmp(argv[1], "--tick") == 0;
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(186, 84);
    window.move(0, -1);
    window.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    if (tick)
        timer.start(450);
    return QApplication::exec();
}
