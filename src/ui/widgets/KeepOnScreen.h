#pragma once
// Centres a top-level window on the primary screen the first time it is shown, by its outer size (frame and title
// bar included), neither coordinate below the screen's; later showings keep wherever it was left, moved just enough
// to be whole on the screen, and so does a change of the screen's geometry while it is shown.
//
// Under X11 the frame's size is known only after the window manager has framed the window: the window is first
// placed by its client size, and placed again once, as soon as its frame is known.
#include <QMargins>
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
    // The window's frame, or the last one it had while it has none (hidden, or shown again and not framed yet).
    QMargins frame();

    QWidget* window_;
    QMargins frame_;
    bool shown_ = false;
    bool frameKnown_ = false; // the first showing was placed with the frame known
    bool reframed_ = false;   // the latest showing was placed with the frame known
};

} // namespace widgets
