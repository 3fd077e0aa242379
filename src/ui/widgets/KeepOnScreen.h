#pragma once
// Centres a top-level window on a monitor the first time it is shown (the monitor of its home window, the clock; the
// primary monitor without one), by its outer size (frame and title bar included), neither coordinate below the
// monitor's; later showings keep wherever it was left, moved just enough to be whole on its monitor, and so does a
// change of that monitor's geometry while it is shown. When its monitor goes away, it comes whole onto the primary.
//
// Under X11 the frame's size is known only after the window manager has framed the window: the window is first
// placed by its client size, and placed again once, as soon as its frame is known.
#include <QMargins>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ui {

namespace widgets {

class KeepOnScreen : public QObject {
    Q_OBJECT

public:
    explicit KeepOnScreen(QWidget* window, const QWidget* home = nullptr);

    // The window on whose monitor the first showing is centred; a home that is closed and deleted counts as none.
    void setHome(const QWidget* home) { home_ = home; }
    // The next showing is centred on its home's monitor again, as the first was: for a window shown afresh for
    // something new rather than shown again as it was left.
    void centreAtNextShowing() { shown_ = false; }
    // Moves the shown window just enough to be whole on its monitor, as after a change of its size.
    void keepWholeOnItsScreen();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
    void keepWhole(const QRect& screen);
    // The window's frame, or the last one it had while it has none (hidden, or shown again and not framed yet).
    QMargins frame();

    QWidget* window_;
    QPointer<const QWidget> home_;
    QMargins frame_;
    bool shown_ = false;
    bool frameKnown_ = false; // the first showing was placed with the frame known
    bool reframed_ = false;   // the latest showing was placed with the frame known
};

} // namespace widgets

} // namespace ui
