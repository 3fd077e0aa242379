#pragma once
// A one-line, left-aligned label that paints its background in the button face. Disabled, its text is drawn in
// the system's grey (widgets::grayText()) instead of its own colour. It grows to hold its text whole: the
// designed size is kept where the text fits, since the fonts standing in for the designed ones may draw narrower.
// A font whose line is taller than the label's height allows (the CJK fonts, whose ascent and descent make a line
// half as tall again as their characters) sets the text on its em box, which holds its characters whole: the label
// keeps its designed height, and no neighbour is covered.
#include "platform/Fonts.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace ui {

class PlainLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

public:
    explicit PlainLabel(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);

    // Width and height the text needs in the label's font.
    QSize textSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void growToText();
    // The font's em box where the text is set on it; empty where the text is set on the font's own line.
    std::optional<platform::EmBox> emBoxLine() const;

    QString text_;
    QColor fontColor_{Qt::black};
};

} // namespace ui
