#include "ui/FaceSettingsButton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace ui {

namespace {

constexpr int kFontPixels = 11;

} // namespace

FaceSettingsButton::FaceSettingsButton(QWidget* face) : QPushButton(face)
{
    setObjectName(QStringLiteral("settingsButton"));
    setGeometry(kFaceGeometry);
    QFont buttonFont(QStringLiteral("ＭＳ ゴシック"));
    buttonFont.setPixelSize(kFontPixels);
    buttonFont.setBold(true);
    setFont(buttonFont);
    QPalette buttonPalette = palette();
    buttonPalette.setColor(QPalette::ButtonText, Qt::black);
    setPalette(buttonPalette);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    updateAccessibleName();
    showCountdownRunning(false);
}

void FaceSettingsButton::setFactor(int factor)
{
    factor_ = factor;
    setGeometry(QRect(kFaceGeometry.topLeft() * factor, kFaceGeometry.size() * factor));
    QFont scaled = font();
    scaled.setPixelSize(kFontPixels * factor);
    setFont(scaled);
}

void FaceSettingsButton::showCountdownRunning(bool running)
{
    setText(running ? QStringLiteral("■") : QString());
    if (int(running) == toldRunning_)
        return;
    toldRunning_ = int(running);
    setAccessibleDescription(running ? tr("簡易タイマー動作中") : tr("簡易タイマー停止中"));
}

void FaceSettingsButton::setPreviewSign(const QImage& sign)
{
    if (sign.isNull() && previewSign_.isNull())
        return;
    previewSign_ = sign;
    if (previewing_)
        update();
}

void FaceSettingsButton::showPreview(bool previewing)
{
    if (previewing == previewing_)
        return;
    previewing_ = previewing;
    updateAccessibleName();
    update();
}

void FaceSettingsButton::updateAccessibleName()
{
    const QString opens = tr("使用法と時計配置・簡易タイマーの設定を開く");
    //: The small button's name while every face shows another moment than now (%1: what the button opens).
    setAccessibleName(previewing_ ? tr("プレビュー中: %1").arg(opens) : opens);
}

void FaceSettingsButton::showKeyboardFocus(bool shown)
{
    if (shown == keyboardFocus_)
        return;
    keyboardFocus_ = shown;
    update();
}

void FaceSettingsButton::paintEvent(QPaintEvent* event)
{
    paintButton(event);
    if (keyboardFocus_)
        paintKeyboardFocus();
}

void FaceSettingsButton::paintKeyboardFocus()
{
    // Face pixels as blocks, as the face around it is drawn: dots at any size, never a blur. On the inverted button
    // of a preview they are inverted too.
    QPainter painter(this);
    const QColor ink = previewing_ && previewSign_.isNull() ? Qt::white : Qt::black;
    const QRect outline =
        QRect(QPoint(0, 0), kFaceGeometry.size()).adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    const auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            painter.fillRect(x * factor_, y * factor_, factor_, factor_, ink);
    };
    for (int x = outline.left(); x <= outline.right(); ++x) {
        dot(x, outline.top());
        dot(x, outline.bottom());
    }
    for (int y = outline.top() + 1; y < outline.bottom(); ++y) {
        dot(outline.left(), y);
        dot(outline.right(), y);
    }
}

void FaceSettingsButton::paintButton(QPaintEvent* event)
{
    if (!previewing_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    if (!previewSign_.isNull()) {
        // The skin's sign in blocks of whole pixels at the face's size (no smoothing), the ■ of a countdown over it.
        painter.drawImage(rect(), previewSign_);
        style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
        return;
    }
    // The button as the style draws it, on its own face colour, then every colour turned to its opposite.
    const qreal ratio = devicePixelRatioF();
    QImage drawn(size() * ratio, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(palette().color(QPalette::Button));
    {
        QPainter onImage(&drawn);
        style()->drawControl(QStyle::CE_PushButton, &option, &onImage, this);
    }
    drawn.invertPixels();
    painter.drawImage(QPoint(0, 0), drawn);
}

} // namespace ui
