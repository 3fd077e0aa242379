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

// The skin's flag picture at path where it is there, readable and of the cell's size at scale, else null: a larger
// one would cover the face, a smaller one leave gaps.
QImage skinPicture(const QString& path, int scale)
{
    if (!QFileInfo(path).isFile())
        return QImage();
    try {
        // Of another size it is refused from its header, before its pixels take any memory.
        return loadSheetFile(path, QSize(layout::kFlagWidth * scale, layout::kFlagHeight * scale), SheetFit::Exactly);
    } catch (const std::exception&) {
        // A broken picture of a skin's own: the next choice stands in.
    }
    return QImage();
}

} // namespace

QImage emojiFlag(const QString& code, QRgb background, int scale)
{
    if (!isCountryCode(code) || !QFontDatabase::families().contains(kEmojiFamily))
        return QImage();
    // The two regional indicator symbols of the code, which the font draws as one flag.
    QString indicators;
    for (const QChar letter : code)
        indicators += QStringView(QChar::fromUcs4(char32_t(0x1F1E6 + (letter.unicode() - 'A'))));

    // Drawn large, then cut to what the font painted and scaled down to fit the cell: the font's bitmaps come in
    // one size, and its metrics do not say where the flag's edges fall. At this size the flag is wider than the
    // doubled cell too.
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
    const QSize cellSize(layout::kFlagWidth * scale, layout::kFlagHeight * scale);
    const QImage fitted = drawn.copy(painted).scaled(cellSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage cell(cellSize, QImage::Format_RGB32);
    cell.fill(background);
    QPainter painter(&cell);
    painter.drawImage((cell.width() - fitted.width()) / 2, (cell.height() - fitted.height()) / 2, fitted);
    return cell;
}

QImage countryFlag(const QString& code, const QString& skinFolder, QRgb background, int scale)
{
    if (!isCountryCode(code))
        return QImage();
    const QDir folder(skinFolder);
    if (scale == 2) {
        const QImage doubled = skinPicture(folder.filePath(QStringLiteral("flags/%1@2x.bmp").arg(code)), 2);
        if (!doubled.isNull())
            return doubled;
    }
    const QImage single = skinPicture(folder.filePath(QStringLiteral("flags/%1.bmp").arg(code)), 1);
    if (!single.isNull())
        return scale == 1 ? single
                          : single.scaled(single.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return emojiFlag(code, background, scale);
}

} // namespace face
