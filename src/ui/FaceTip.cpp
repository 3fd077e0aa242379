/*
 * Asks for the text again at each tick and shows the tooltip anew only where it differs, at the
 * position show() kept.
 */
#include "ui/FaceTip.h"

#include <QToolTip>

#include <utility>

namespace ui {

FaceTip::FaceTip(QWidget* view, Text text) : view_(view), text_(std::move(text)) {}

void FaceTip::show(const QPoint& globalPos, std::int32_t mark)
{
    mark_ = mark;
    pos_ = globalPos;
    QToolTip::showText(pos_, text_(mark_), view_);
    shown_ = true;
}

void FaceTip::follow()
{
    if (!shown_)
        return;
    // A tip that has closed is forgotten, so later ticks build no text.
    if (!QToolTip::isVisible()) {
        shown_ = false;
        return;
    }
    const QString text = text_(mark_);
    if (text != QToolTip::text())
        QToolTip::showText(pos_, text, view_);
}

} // namespace ui
