// The platform floors: a Qt window of the clock's size and flags that does nothing at all. With --tick it also
// wakes every 450 ms, as the clock does, and does nothing then either: the cost of a wake-up in Qt's event loop.
// With --colon it wakes as often and repaints a colon of two 4 x 4 squares in the other of two colours through
// update(rect), as a plain Qt clock would: the cost of the least a ticking face can show.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class BlinkingColon : public QWidget {
public:
    BlinkingColon() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void blink()
    {
        lime_ = !lime_;
        update(kColon);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QColor colour = lime_ ? QColor(0, 255, 0) : QColor(0, 0, 255);
        painter.fillRect(QRect(111, 37, 4, 4), colour);
        painter.fillRect(QRect(111, 45, 4, 4), colour);
    }

private:
    static constexpr QRect kColon{111, 37, 4, 12};
    bool lime_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    const bool tick = argc > 1 && std::strcmp(argv[1], "--tick") == 0;
    const bool colon = argc > 1 && std::strcmp(argv[1], "--colon") == 0;
    QApplication app(argc, argv);
    BlinkingColon window;
    window.setFixedSize(186, 84);
    window.move(0, -1);
    window.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    if (colon)
        QObject::connect(&timer, &QTimer::timeout, &window, &BlinkingColon::blink);
    if (tick || colon)
        timer.start(450);
    return QApplication::exec();
}
