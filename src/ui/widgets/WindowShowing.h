#pragma once
// Showing a dialog-like window that may already be shown, and wide enough for its title.
#include <QWidget>

namespace ui {

namespace widgets {

// Shows a hidden window; a window already shown is left where and as it is. A window the window manager minimised
// (many offer it even to windows that ask for no minimise box) is brought back as it was, since showing it means
// that the user is to see it.
void showWindow(QWidget* window);

// Room a title bar takes beside its title: the window's icon, its three boxes and the frame, in logical pixels.
constexpr int kTitleBarRoom = 120;

// The least width at which window's title bar shows the whole title: the title in the window's font (a window
// manager's title font is seldom larger), and kTitleBarRoom.
int widthForTitle(const QWidget* window);

} // namespace widgets

} // namespace ui
