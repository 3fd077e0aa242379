#pragma once
// A small button drawn on its parent's surface: no focus, no tab stop, no caption, a picture centred on a raised
// face that looks pressed while the mouse holds it down. Each click steps once; holding it does not repeat.
#include <QAbstractButton>
#include <QImage>

namespace ui {

class ArrowButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(Arrow arrow READ arrow WRITE setArrow)

public:
    enum Arrow { NoArrow, LeftArrow, RightArrow };
    Q_ENUM(Arrow)

    explicit ArrowButton(QWidget* parent = nullptr);

    Arrow arrow() const { return arrow_; }
    void setArrow(Arrow arrow);

    // The picture of an arrow: 6 x 9 pixels, the triangle in dark blue on transparent.
    static QImage arrowGlyph(Arrow arrow);

    QSize sizeHint() const override { return {10, 17}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Arrow arrow_ = NoArrow;
    QImage glyph_;
};

} // namespace ui
