#pragma once
// A panel: from the outside in, its outer bevel and its inner bevel (one pixel each), the rest filled with its
// colour, and its caption centred both ways on one line. It holds child controls but takes no focus itself.
#include <QColor>
#include <QWidget>

namespace ui {

class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)

public:
    enum Bevel { None, Lowered, Raised };
    Q_ENUM(Bevel)

    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // An invalid colour stands for the button face.
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);
    Bevel bevelOuter() const { return outer_; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return inner_; }
    void setBevelInner(Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor color_;
    QColor fontColor_{Qt::black};
    Bevel outer_ = Raised;
    Bevel inner_ = None;
};

} // namespace ui
