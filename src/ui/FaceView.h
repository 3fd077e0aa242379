#pragma once
// The clock's face on the screen: shows the face image 1:1, or each face pixel as a sharp block of whole pixels (the
// face's size, and the device pixel ratio; from the doubled face where a block is an even number of device pixels),
// puts a changed part of it on the screen at once, and hands presses and double-clicks, in face pixels, and the wheel's
// notches to whoever listens.
#include <QImage>
#include <QWidget>

class QPainter;

namespace ui {

class FaceView : public QWidget {
    Q_OBJECT

public:
    // face is the image shown; it must outlive the view.
    FaceView(const QImage& face, QWidget* parent);

    // Puts region of the face (in face pixels) on the screen now. The view must stand at its window's origin.
    void showNow(const QRegion& region);
    // Each face pixel shown as a block of factor x factor pixels (1 to 4); presses are told in face pixels all the
    // same. The view's size is its owner's to set.
    void setFactor(int factor);
    int factor() const { return factor_; }
    // The face drawn at twice its size, shown instead where a face pixel is an even number of device pixels (200 %
    // and 400 %, or a device pixel ratio of 2); none: the face's own pixels in blocks. It must outlive the view.
    void setDoubledFace(const QImage* doubled);

signals:
    void pressed(Qt::MouseButton button, int x, int y);
    void doubleClicked(Qt::MouseButton button, int x, int y);
    // The wheel turned by whole notches: positive away from the user, negative towards; modifiers as held.
    void wheelTurned(int notches, Qt::KeyboardModifiers modifiers);
    // The face has been on the screen for the first time.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Whether a face pixel is an even number of device pixels and the doubled face is there to show.
    bool showsDoubled(qreal devicePixelRatio) const;
    // Draws the face pixels bounds of the face, or of the doubled face where it shows, in the view's pixels.
    void drawFace(QPainter& painter, const QRect& bounds, qreal devicePixelRatio) const;
    const QImage& face_;
    const QImage* doubled_ = nullptr;
    int factor_ = 1;
    bool painted_ = false;
    int wheelAngle_ = 0; // the part of a notch turned so far, in eighths of a degree
};

} // namespace ui
