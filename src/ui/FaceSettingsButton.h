#pragma once
// The small button over a face's lower right corner that opens the dialog: its place and font at the face's size,
// the ■ it shows while a countdown runs, the sign it shows while the faces preview another moment than now (the
// skin's picture where it has one, else the button drawn inverted), the dotted outline that shows where the face has
// the keyboard, and what it tells assistive technology.
#include "model/FaceLayout.h"

#include <QImage>
#include <QPushButton>

namespace ui {

class FaceSettingsButton : public QPushButton {
    Q_OBJECT

public:
    // Where it stands on the face at 100 %.
    static constexpr QRect kFaceGeometry{
        model::face_layout::kSettingsButton.Left, model::face_layout::kSettingsButton.Top,
        model::face_layout::kSettingsButton.width(), model::face_layout::kSettingsButton.height()};

    explicit FaceSettingsButton(QWidget* face);

    // Every face pixel shown as factor x factor screen pixels.
    void setFactor(int factor);
    void showCountdownRunning(bool running);
    // The sign of a preview: a picture of the button's size at 100 % (null: the button drawn inverted).
    void setPreviewSign(const QImage& sign);
    void showPreview(bool previewing);
    bool showsPreview() const { return previewing_; }
    // The dotted outline inside the button: the face has the keyboard and a key was pressed on it.
    void showKeyboardFocus(bool shown);
    bool showsKeyboardFocus() const { return keyboardFocus_; }
    // The outline's inset from the button's edges, in face pixels; every other pixel along it is drawn.
    static constexpr int kFocusInset = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleName();
    // The button as it shows now, without the outline.
    void paintButton(QPaintEvent* event);
    void paintKeyboardFocus();

    int toldRunning_ = -1; // what assistive technology was last told
    bool previewing_ = false;
    QImage previewSign_;
    int factor_ = 1;
    bool keyboardFocus_ = false;
};

} // namespace ui
