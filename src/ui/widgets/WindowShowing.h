#pragma once
// Showing a dialog-like window that may already be shown.
#include <QWidget>

namespace widgets {

// Shows a hidden window; a window already shown is left where and as it is. A window the window manager minimised
// (many offer it even to windows that ask for no minimise box) is brought back as it was, since showing it means
// that the user is to see it.
void showWindow(QWidget* window);

} // namespace widgets
