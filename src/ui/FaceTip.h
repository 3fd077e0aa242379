#pragma once
// The tooltip shown on a face: on a mark, what that mark's place is and its time; away from the marks, every face's
// place and time. While it stays open it follows the time.
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace ui {

class FaceTip {
public:
    // The text for mark (1..9), or for 0: away from the marks.
    using Text = std::function<QString(std::int32_t mark)>;
    FaceTip(QWidget* view, Text text);

    // Shows the tip for mark at globalPos.
    void show(const QPoint& globalPos, std::int32_t mark);
    // At each tick: an open tip shows its text as it is now.
    void follow();

private:
    QWidget* view_;
    Text text_;
    bool shown_ = false;
    std::int32_t mark_ = 0;
    QPoint pos_;
};

} // namespace ui
