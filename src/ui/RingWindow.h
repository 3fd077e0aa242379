#pragma once
// The one window of what rings now, made once and shown again for every ring: above other windows, centred on the
// monitor of the face the first ring belongs to when it is shown afresh, with a row for each alarm or timer that
// rings: its label in large type, what it was set for under it (an alarm's time and place, a timer's length), its
// own 止める (Stop) and, say, 5分後に再通知 (Snooze 5 min) for its own snooze length; すべて止める (Stop All) where
// more than one rings. Titled with the rows' titles joined by " · ". It appears without taking the keyboard, and no
// button is a default one that a stray Return would press; once the user gives it the keyboard, Escape stops all, as
// its close box does. The window only shows and asks: what rings is kept by RingingAlarms.
#include "model/Alarm.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {

namespace widgets {
class KeepOnScreen;
}

class RingWindow : public QWidget {
    Q_OBJECT

public:
    // The window grows to show a long title whole in its title bar, up to this width.
    static constexpr int kMostWidth = 600;
    // The label's type beside the window's own.
    static constexpr double kHeadingScale = 1.8;

    struct Row {
        std::uint64_t id = 0;
        QString heading;                                  // the label, in large type
        QString text;                                     // what it was set for
        int snoozeMinutes = model::kDefaultSnoozeMinutes; // how long its snooze waits
    };

    explicit RingWindow(QWidget* parent = nullptr);

    // Shows rows under title, with Stop All where stopAll. A hidden window is shown (centred on home's monitor,
    // without taking the keyboard); no rows hide it.
    void showRows(const std::vector<Row>& rows, const QString& title, bool stopAll, const QWidget* home);
    // The ids of the rows shown, in order.
    std::vector<std::uint64_t> shownIds() const;

signals:
    void stopRequested(std::uint64_t id);
    void snoozeRequested(std::uint64_t id);
    // Stop All, the close box, or Escape.
    void stopAllRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The widgets of a row, made when first needed and kept for the rows that come later.
    struct RowWidgets {
        QWidget* box;
        QLabel* heading;
        QLabel* text;
        QPushButton* stop;
        QPushButton* snooze;
        std::uint64_t id = 0;
    };
    RowWidgets& rowWidgets(std::size_t index);

    QVBoxLayout* rowsLayout_;
    QPushButton* stopAllButton_;
    widgets::KeepOnScreen* keepOnScreen_;
    std::vector<RowWidgets> rows_;
    std::size_t shown_ = 0;
};

} // namespace ui
