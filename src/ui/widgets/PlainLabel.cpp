#include "ui/widgets/PlainLabel.h"

#include "platform/Fonts.h"
#include "ui/widgets/DesignProperties.h"
#include "ui/widgets/Edges.h"

#include <QEvent>
#include <QPainter>

namespace ui {

PlainLabel::PlainLabel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlainLabel::setText(const QString& text)
{
    text_ = text;
    // Drawn by hand, so assistive technology learns the text only from the accessible name.
    if (accessibleName() != text)
        setAccessibleName(text);
    growToText();
    update();
}

void PlainLabel::setFontColor(const QColor& color)
{
    fontColor_ = color;
    update();
}

std::optional<platform::EmBox> PlainLabel::emBoxLine() const
{
    // The design allows the font's line one pixel more than the label's height.
    if (QFontMetrics(font()).height() <= height() + 1)
        return std::nullopt;
    return platform::emBoxOf(font());
}

QSize PlainLabel::textSize() const
{
    const QFontMetrics metrics(font());
    const std::optional<platform::EmBox> box = emBoxLine();
    return {metrics.horizontalAdvance(text_), box ? box->height() : metrics.height()};
}

void PlainLabel::growToText()
{
    resize(size().expandedTo(textSize()));
}

void PlainLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        growToText();
    QWidget::changeEvent(event);
}

void PlainLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), widgets::faceColour(pal));
    painter.setFont(font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // Disabled, the text is drawn in the system's grey instead of the label's own colour.
    painter.setPen(isEnabled() ? fontColor_ : widgets::grayText());
    if (const std::optional<platform::EmBox> box = emBoxLine())
        painter.drawText(QPoint(0, box->ascent), text_);
    else
        painter.drawText(rect(), flags, text_);
}

} // namespace ui
