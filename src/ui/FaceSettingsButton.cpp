#include "ui/FaceSettingsButton.h"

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
    setAccessibleName(tr("使用法と時計配置・簡易タイマーの設定を開く"));
    showCountdownRunning(false);
}

void FaceSettingsButton::setFactor(int factor)
{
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

} // namespace ui
