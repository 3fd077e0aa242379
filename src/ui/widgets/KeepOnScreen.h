#pragma once
// Centres a top-level window on the primary screen the first time it is shown, by its outer size (frame and title
// bar included), neither coordinate below the screen's; later showings keep wherever it was left, moved just enough
// to be whole on the screen, and so does a change of the screen's geometry while it is shown.
//
// Under X11 the frame's size is known only after the window manager has framed the window: the window is first
// placed by its client size, and placed again once, as soon as its frame is known.
#include <QObject>

class QWidget;

namespace widgets {

class KeepOnScreen : public QObject {
    Q_OBJECT

public:
    explicit KeepOnScreen(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
    void keepWhole();

    QWidget* window_;
    bool shown_ = false;
    bool frameKnown_ = false;
};

} // namespace widgets
