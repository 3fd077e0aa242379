#include "face/CountryFlag.h"

#include "face/BmpLoader.h"
#include "model/FaceLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>

namespace face {

namespace layout = model::face_layout;

namespace {

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

bool isCountryCode(const QString& code)
{
    return code.size() == 2 && code[0] >= QLatin1Char('A') && code[0] <= QLatin1Char('Z') &&
           code[1] >= QLatin1Char('A') && code[1] <= QLatin1Char('Z');
}

} // namespace

QImage emojiFlag(const QString& code, QRgb background)
{
    if (!isCountryCode(code) || !QFontDatabase::families().contains(kEmojiFamily))
        return QImage();
    // The two regional indicator symbols of the code, which the font draws as one flag.
    QString indicators;
    for (const QChar letter : code)
        indicators += QStringView(QChar::fromUcs4(char32_t(0x1F1E6 + (letter.unicode() - 'A'))));

    // Drawn large, then cut to what the font painted and scaled down to fit the cell: the font's bitmaps come in
    // one size, and its metrics do not say where the flag's edges fall.
    constexpr int kDrawn = 128;
    QImage drawn(kDrawn * 2, kDrawn * 2, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        QFont font(kEmojiFamily);
        font.setPixelSize(kDrawn);
        painter.setFont(font);
        painter.drawText(drawn.rect(), Qt::AlignCenter, indicators);
    }
    QRect painted;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                painted |= QRect(x, y, 1, 1);
        }
    }
    // No flag drawn, or two letters drawn apart (a code the font has no flag for): no flag.
    if (painted.isEmpty() || painted.width() > painted.height() * 2)
        return QImage();
    const QImage fitted = drawn.copy(painted).scaled(layout::kFlagWidth, layout::kFlagHeight, Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation);
    QImage cell(layout::kFlagWidth, layout::kFlagHeight, QImage::Format_RGB32);
    cell.fill(background);
    QPainter painter(&cell);
    painter.drawImage((cell.width() - fitted.width()) / 2, (cell.height() - fitted.height()) / 2, fitted);
    return cell;
}

QImage countryFlag(const QString& code, const QString& skinFolder, QRgb background)
{
    if (!isCountryCode(code))
        return QImage();
    const QString path = QDir(skinFolder).filePath(QStringLiteral("flags/%1.bmp").arg(code));
    if (QFileInfo(path).isFile()) {
        try {
            const QImage picture = loadBmpFile(path);
            // Only a picture of the cell's size: a larger one would cover the face, a smaller one leave gaps.
            if (picture.width() == layout::kFlagWidth && picture.height() == layout::kFlagHeight)
                return picture;
        } catch (const std::exception&) {
            // A broken picture of a skin's own: the font's flag stands in.
        }
    }
    return emojiFlag(code, background);
}

} // namespace face
