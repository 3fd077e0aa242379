/*
 * Reads the dynamic properties of a widget and its descendants and turns them into fonts and
 * palettes. The values are read only during the call, so a property changed later needs another
 * call to take effect.
 */
#include "ui/widgets/DesignProperties.h"

#include <QAbstractScrollArea>
#include <QLineEdit>

#include <cstdlib>

namespace ui {

namespace widgets {

namespace {

void applyTo(QWidget* widget)
{
    const QVariant height = widget->property("fontHeight");
    if (height.isValid()) {
        // Starts from the present font, so only the size changes: -12 and 12 both give 12 pixels,
        // and 0 keeps the size.
        QFont font = widget->font();
        // Either sign gives the same pixel size (see the header).
        if (const int h = height.toInt(); h != 0)
            font.setPixelSize(std::abs(h));
        widget->setFont(font);
    }
    const QVariant fontColor = widget->property("fontColor");
    const QVariant color = widget->property("color");
    // Without a colour property the palette is left alone, so the widget goes on inheriting it.
    if (!fontColor.isValid() && !color.isValid())
        return;
    QPalette palette = widget->palette();
    if (fontColor.isValid()) {
        const QColor c = fontColor.value<QColor>();
        // The designed colour covers the enabled states only; the disabled group is set apart
        // below, or the text would not turn grey.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                palette.setColor(group, role, c);
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(QPalette::Disabled, role, grayText());
    }
    if (color.isValid()) {
        const QColor c = color.typeId() == QMetaType::QString && color.toString() == QLatin1String("clBtnFace")
                             ? buttonFace(widget)
                             : color.value<QColor>();
        // Text controls show it behind their text; any other control (and a window) as its surface.
        const bool textControl = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget);
        // The disabled group is included, so the background stays the same when the control is
        // disabled.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Window, c);
            if (textControl)
                palette.setColor(group, QPalette::Base, c);
        }
    }
    widget->setPalette(palette);
}

} // namespace

QColor grayText()
{
    return {128, 128, 128};
}

QColor buttonFace(const QWidget* widget)
{
    // Reads the active group whatever state the widget is in.
    return widget->palette().color(QPalette::Active, QPalette::Button);
}

void applyDesignProperties(QWidget* root)
{
    // findChildren() does not include the root itself, but does go down through nested children.
    applyTo(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        applyTo(child);
}

} // namespace widgets

} // namespace ui
