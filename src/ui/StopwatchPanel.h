#pragma once
// The stopwatch of the window アラームとタイマー: its time with tenths, Start, Stop, Lap and Reset, and the laps, each
// with its own time and the total. Ctrl+C copies the laps selected (all where none is) as text, one lap a line. It
// shows a stopwatch it is given and does not own: the stopwatch runs on while the window is closed.
#include <QGroupBox>

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
namespace model {
class Stopwatch;
}

namespace ui {

class StopwatchPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit StopwatchPanel(model::Stopwatch& stopwatch, QWidget* parent = nullptr);

    // Copies the laps to the clipboard, as Ctrl+C does.
    void copyLaps();

signals:
    // The stopwatch was started or stopped.
    void runningChanged(bool running);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showState();
    void showTime();
    void showLaps();

    model::Stopwatch& stopwatch_;
    QLabel* timeLabel_;
    QPushButton* startButton_;
    QPushButton* stopButton_;
    QPushButton* lapButton_;
    QPushButton* resetButton_;
    QTreeWidget* lapList_;
    // Shows the time anew while the panel is shown and the stopwatch runs.
    QTimer* refreshTimer_;
};

} // namespace ui
