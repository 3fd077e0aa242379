#include "face/FaceComposer.h"

#include "face/BmpLoader.h"
#include "face/FacePainter.h"
#include "model/FaceLayout.h"

namespace face {

namespace layout = model::face_layout;

namespace {

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kLime = 0xFF00FF00;

// A sheet before its file is read: white, at its designed size.
void makeSheet(QImage& sheet, int width, int height, const char* fileName)
{
    sheet = QImage(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    sheet = loadBmpFile(QString::fromLatin1(fileName));
}

} // namespace

void FaceComposer::load()
{
    lastCopies_ = {};
    makeSheet(face_, layout::kFaceWidth, layout::kFaceHeight, "bd.bmp");
    makeSheet(flags_, layout::kFlagsWidth, layout::kFlagsHeight, "flag.bmp");
    makeSheet(dateDigits_, layout::kDateDigitsWidth, layout::kDateDigitsHeight, "ns.bmp");
    makeSheet(timeDigits_, layout::kTimeDigitsWidth, layout::kTimeDigitsHeight, "nl.bmp");
    makeSheet(weekdays_, layout::kWeekdaysWidth, layout::kWeekdaysHeight, "yo.bmp");
    colonPhase_ = 1;
}

void FaceComposer::loadFrom(const FaceComposer& loaded)
{
    lastCopies_ = {};
    face_ = loaded.face_.copy();
    flags_ = loaded.flags_;
    dateDigits_ = loaded.dateDigits_;
    timeDigits_ = loaded.timeDigits_;
    weekdays_ = loaded.weekdays_;
    colonPhase_ = loaded.colonPhase_;
}

QRect FaceComposer::compose(const model::DecodedDateTime& t, bool colonStill)
{
    QRect changed = colonStill ? drawColonStill() : drawColon();
    changed |= drawWeekday(t.weekday);
    dateText_ = model::formatDate8(t);
    for (std::size_t i = 0; i < layout::kDateDigitX.size(); ++i)
        changed |= drawDateDigit(layout::kDateDigitX[i], i < dateText_.size() ? dateText_[i] : '\0');
    timeText_ = model::formatTime4(t);
    for (std::size_t i = 0; i < layout::kTimeDigitX.size(); ++i)
        changed |= drawTimeDigit(layout::kTimeDigitX[i], i < timeText_.size() ? timeText_[i] : '\0');
    return changed;
}

QRect FaceComposer::copyGlyph(const QImage& sheet)
{
    if (face_.isNull() || sheet.isNull())
        return {};
    if (&sheet == &flags_)
        return copyRect(face_, destRect_, sheet, sourceRect_); // a click's, not a tick's: always drawn
    for (Copy& last : lastCopies_) {
        if (last.sheet != nullptr && last.dest != destRect_)
            continue;
        if (last.sheet == &sheet && last.source == sourceRect_)
            return {};
        last = {destRect_, sourceRect_, &sheet};
        break;
    }
    return copyRect(face_, destRect_, sheet, sourceRect_);
}

QRect FaceComposer::drawFlag(std::int32_t zone)
{
    sourceRect_ = layout::flagCell(zone);
    destRect_ = layout::kFlag;
    return copyGlyph(flags_);
}

QRect FaceComposer::drawFlagPicture(const QImage& picture)
{
    if (face_.isNull())
        return {};
    return copyRect(face_, layout::kFlag, picture, {0, 0, layout::kFlagWidth, layout::kFlagHeight});
}

QRect FaceComposer::drawColon()
{
    QRect changed;
    if (!face_.isNull()) {
        const QRgb colour = colonPhase_ == 1 ? kBlue : kLime;
        changed = framedRect(face_, layout::kColonUpper, colour) | framedRect(face_, layout::kColonLower, colour);
    }
    colonPhase_ = colonPhase_ == 1 ? 0 : 1;
    return changed;
}

QRect FaceComposer::drawColonStill()
{
    if (face_.isNull())
        return {};
    return framedRect(face_, layout::kColonUpper, kLime) | framedRect(face_, layout::kColonLower, kLime);
}

QRect FaceComposer::drawWeekday(int weekday)
{
    sourceRect_ = layout::weekdayCell(weekday);
    destRect_ = layout::kWeekday;
    return copyGlyph(weekdays_);
}

QRect FaceComposer::drawDateDigit(std::int32_t x, char ch)
{
    return drawDigit(dateDigits_, {x, layout::kDateDigitY, layout::kDateDigitWidth, layout::kDateDigitHeight},
                     layout::dateDigitCellX(ch - '0'), ch);
}

QRect FaceComposer::drawTimeDigit(std::int32_t x, char ch)
{
    return drawDigit(timeDigits_, {x, layout::kTimeDigitY, layout::kTimeDigitWidth, layout::kTimeDigitHeight},
                     layout::timeDigitCellX(ch - '0'), ch);
}

QRect FaceComposer::drawDigit(const QImage& sheet, const QRect& place, std::int32_t cellX, char ch)
{
    destRect_ = {place.x(), place.y(), place.x() + place.width(), place.y() + place.height()};
    sourceRect_.Top = 1;
    sourceRect_.Bottom = 1 + place.height();
    if (ch >= '0' && ch <= '9')
        sourceRect_.Left = cellX;
    sourceRect_.Right = sourceRect_.Left + place.width();
    return copyGlyph(sheet);
}

} // namespace face
