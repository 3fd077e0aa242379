#include "TLabel.h"

#include "DesignProperties.h"
#include "Edges.h"

#include <QEvent>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::setText(const QString& text)
{
    text_ = text;
    // Drawn by hand, so assistive technology learns the text only from the accessible name.
    if (accessibleName() != text)
        setAccessibleName(text);
    growToText();
    update();
}

void TLabel::setFontColor(const QColor& color)
{
    fontColor_ = color;
    update();
}

QSize TLabel::textSize() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text_), metrics.height()};
}

void TLabel::growToText()
{
    resize(size().expandedTo(textSize()));
}

void TLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        growToText();
    QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), controls::faceColour(pal));
    painter.setFont(font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // Disabled, the text is drawn in the system's grey instead of the label's own colour.
    painter.setPen(isEnabled() ? fontColor_ : controls::grayText());
    painter.drawText(rect(), flags, text_);
}
