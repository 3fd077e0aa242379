#pragma once
// Settings that the form files give to stock Qt controls as dynamic properties, applied once after setupUi:
//   fontHeight (int): the designed font height; -n asks for characters n pixels high (a pixel size), as the forms
//                     were designed at 96 pixels per inch, where n pixels is what the design shows; +n (a cell
//                     height) gives the same size, as the fonts used have no internal leading.
//   fontColor (QColor): the colour of the control's text; disabled, it is the system's grey (128, 128, 128).
//   color (QString "clBtnFace" or QColor): the control's background.
#include <QWidget>

namespace ui {

namespace widgets {

void applyDesignProperties(QWidget* root);

// The system's colour of disabled text (grey 128, 128, 128).
QColor grayText();

// The system's button-face colour.
QColor buttonFace(const QWidget* widget);

} // namespace widgets

} // namespace ui
