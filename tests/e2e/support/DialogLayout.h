#pragma once
// Where the controls of the usage and timer dialog and of the message window lie, in client coordinates as the
// forms lay them out, and small readings of the screen around them: enough to drive both windows from outside
// with xdotool and to see what they show.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include "model/FaceLayout.h"

namespace e2e::layout {

// The clock's tiny button, on the face: it opens the dialog, and its caption "■" tells that a countdown runs.
constexpr QRect kClockButton(model::face_layout::kSettingsButton.Left, model::face_layout::kSettingsButton.Top,
                             model::face_layout::kSettingsButton.width(), model::face_layout::kSettingsButton.height());

// The dialog, captioned "使用法及び時計配置".
inline QString dialogPattern()
{
    return QStringLiteral("^使用法及び時計配置$");
}
constexpr QSize kDialogClient(448, 279);
constexpr QRect kQuitButton(30, 217, 60, 24); // "時計終了"
constexpr QRect kOkButton(30, 248, 60, 24);   // "ＯＫ"
// The corner buttons "左上", "右上", "左下", "右下": (8, 8), (56, 8), (8, 40), (56, 40), 41 x 25, inside the corner
// panel, which lies at (8, 136).
constexpr QRect kCornerButtons[4] = {QRect(16, 144, 41, 25), QRect(64, 144, 41, 25), QRect(16, 176, 41, 25),
                                     QRect(64, 176, 41, 25)};
constexpr QRect kHoursDown(185, 181, 10, 17);    // hours down
constexpr QRect kHoursUp(213, 181, 10, 17);      // hours up
constexpr QRect kMinutesDown(265, 181, 10, 17);  // minutes down
constexpr QRect kMinutesUp(302, 181, 10, 17);    // minutes up
constexpr QRect kMinutesField(276, 180, 25, 18); // minutes
constexpr QRect kAlarmBox(216, 202, 17, 17);     // CheckBox1
constexpr QRect kMessageBox(216, 220, 17, 17);   // CheckBox2
constexpr QRect kSetButton(382, 142, 50, 20);    // Button8, "設定"

// The message window, captioned "簡易タイマーからのメッセージ": a lime client area with one edit.
inline QString messagePattern()
{
    return QStringLiteral("^簡易タイマーからのメッセージ$");
}
constexpr QSize kMessageClient(481, 47);
constexpr QRect kMessageEdit(8, 10, 465, 27);
// The message at start: 17 full-width characters in a 19-pixel font.
constexpr int kMessageCharacters = 17;
constexpr int kMessageFontPixels = 19;
constexpr QRgb kLime = 0xFF00FF00;

inline QPoint centre(QRect r)
{
    return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
}

// Ink: a pixel as dark as text and the indicator's square are drawn (black, or the grey of disabled text), well
// below any face, frame or bevel colour of the controls.
inline bool isInk(QRgb c)
{
    return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96;
}

// How many pixels of the screen rectangle r satisfy the predicate; pixels off the screen do not count.
template <typename Predicate>
int countPixels(const QImage& screen, QRect r, Predicate predicate)
{
    int n = 0;
    const QRect on = r.intersected(screen.rect());
    for (int y = on.top(); y <= on.bottom(); ++y)
        for (int x = on.left(); x <= on.right(); ++x)
            n += predicate(screen.pixel(x, y)) ? 1 : 0;
    return n;
}

// The middle of the clock's button, 4 pixels in from its edges: clear of its frame, where "■" lies.
inline QRect indicatorArea(QPoint clockClientTopLeft)
{
    return kClockButton.adjusted(4, 3, -4, -3).translated(clockClientTopLeft);
}

} // namespace e2e::layout
