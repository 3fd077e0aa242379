#pragma once
// The small button over a face's lower right corner that opens the dialog: its place and font at the face's size,
// the ■ it shows while a countdown runs, and what it tells assistive technology.
#include "model/FaceLayout.h"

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

private:
    int toldRunning_ = -1; // what assistive technology was last told
};

} // namespace ui
