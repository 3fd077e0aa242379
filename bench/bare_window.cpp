// The platform floor: a Qt window of the clock's size and flags that does nothing at all.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(186, 84);
    window.move(0, -1);
    window.show();
    return QApplication::exec();
}
