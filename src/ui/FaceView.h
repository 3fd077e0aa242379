#pragma once
// The clock's face on the screen: shows the face image 1:1 (or enlarged by whole device pixels), puts a changed
// part of it on the screen at once, and hands presses and double-clicks, in face pixels, and the wheel's notches to
// whoever listens.
#include <QImage>
#include <QWidget>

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
    const QImage& face_;
    int factor_ = 1;
    bool painted_ = false;
    int wheelAngle_ = 0; // the part of a notch turned so far, in eighths of a degree
};
