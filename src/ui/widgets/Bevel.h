#pragma once
// A lowered box: a one-pixel outline, shadow on the top and left edges, highlight on the bottom and right. It fills
// nothing, so whatever lies under it shows through, and it takes no mouse input.
#include <QWidget>

namespace ui {

class Bevel : public QWidget {
    Q_OBJECT

public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
