#pragma once
// The small button over a face's lower right corner that opens the dialog: its place and font at the face's size,
// the ■ it shows while a countdown runs, the sign it shows while the faces preview another moment than now (the
// skin's picture where it has one, else the button drawn inverted), and what it tells assistive technology.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleName();

    int toldRunning_ = -1; // what assistive technology was last told
    bool previewing_ = false;
    QImage previewSign_;
};

} // namespace ui
