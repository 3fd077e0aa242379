/*
 * Composes a clock face by copying cells out of four sheets onto a face picture, at the face's own
 * size or doubled. The sheets come first, through load, loadDoubled or loadFrom; compose then
 * draws the colon, weekday, date and time and returns the united bounds of what changed. Weekday,
 * digits and zone flags go through copyGlyph, which reads the source and destination members its
 * caller has just set and skips a tick's glyph that is already in place. Places and cells are kept
 * in single-size coordinates and scaled at the moment of drawing.
 */
#include "face/FaceComposer.h"

#include "face/BmpLoader.h"
#include "face/FacePainter.h"
#include "face/PictureErrors.h"
#include "face/SkinFolder.h"
#include "model/FaceLayout.h"
#include "model/SkinFiles.h"

namespace face {

namespace layout = model::face_layout;

namespace {

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kLime = 0xFF00FF00;

// A sheet before its file is read: white, at its designed size. A sheet the folder has no file for is named as its
// BMP, which cannot be opened.
void makeSheet(QImage& sheet, int width, int height, const char* name, const QStringList& names, const QString& folder,
               const QString& language)
{
    // Assigned before the file is read, so that if loadSheetFile throws, this sheet stays white at
    // its designed size.
    sheet = QImage(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QString file = model::skin_files::sheetFile(names, QString::fromLatin1(name), language, false);
    if (file.isEmpty())
        file = QString::fromLatin1(name) + QLatin1String(".bmp");
    sheet = loadSheetFile(folder.isEmpty() ? file : folder + QLatin1Char('/') + file, QSize(width, height),
                          SheetFit::AtMost);
}

// Edges are multiplied, not just the size, so position grows too: left 10, right 20 becomes 20 and
// 40 at scale 2.
model::Rect scaled(const model::Rect& r, int scale)
{
    return {r.Left * scale, r.Top * scale, r.Right * scale, r.Bottom * scale};
}

// The doubled sheet: its @2x file, or the single sheet in 2 x 2 blocks where there is none or it cannot be used
// (its one line then added to refused).
QImage doubledSheet(const QImage& single, const char* name, const QStringList& names, const QString& folder,
                    const QString& language, bool* found, QStringList* refused)
{
    const QString file = model::skin_files::sheetFile(names, QString::fromLatin1(name), language, true);
    if (!file.isEmpty()) {
        try {
            // The size needed follows the single sheet as loaded, not the designed size: a single
            // sheet of 100 x 20 needs a doubled one of exactly 200 x 40.
            QImage sheet = loadSheetFile(folder.isEmpty() ? file : folder + QLatin1Char('/') + file, single.size() * 2,
                                         SheetFit::Exactly);
            *found = true;
            return sheet;
        } catch (const model::UserError& e) {
            if (refused)
                refused->append(e.message());
        }
    }
    // The fast transformation repeats pixels without blending, which keeps the blocks hard-edged.
    return single.scaled(single.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

bool FaceComposer::loadDoubled(const QString& folder, const QString& language, const FaceComposer& single,
                               QStringList* refused)
{
    // The remembered copies belong to the old face. The sheets keep their addresses when reloaded,
    // so stale entries would match and leave glyphs off the new face.
    lastCopies_ = {};
    const QStringList names = skinFileNames(folder, language);
    bool found = false;
    face_ = doubledSheet(single.face_, "bd", names, folder, language, &found, refused);
    flags_ = doubledSheet(single.flags_, "flag", names, folder, language, &found, refused);
    dateDigits_ = doubledSheet(single.dateDigits_, "ns", names, folder, language, &found, refused);
    timeDigits_ = doubledSheet(single.timeDigits_, "nl", names, folder, language, &found, refused);
    weekdays_ = doubledSheet(single.weekdays_, "yo", names, folder, language, &found, refused);
    colonPhase_ = single.colonPhase_;
    scale_ = 2;
    return found;
}

void FaceComposer::load(const QString& folder, const QString& language)
{
    lastCopies_ = {};
    const QStringList names = skinFileNames(folder, language);
    makeSheet(face_, layout::kFaceWidth, layout::kFaceHeight, "bd", names, folder, language);
    makeSheet(flags_, layout::kFlagsWidth, layout::kFlagsHeight, "flag", names, folder, language);
    makeSheet(dateDigits_, layout::kDateDigitsWidth, layout::kDateDigitsHeight, "ns", names, folder, language);
    makeSheet(timeDigits_, layout::kTimeDigitsWidth, layout::kTimeDigitsHeight, "nl", names, folder, language);
    makeSheet(weekdays_, layout::kWeekdaysWidth, layout::kWeekdaysHeight, "yo", names, folder, language);
    // Reached only once all five sheets are read; a throw above leaves the phase as it was.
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
    scale_ = loaded.scale_;
}

// The weekday goes before the date and the date before the time: a character that is not a digit
// takes its column from the copy before it, so another order could change what is shown. Text
// shorter than its places is filled up with '\0', which counts as such a character.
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
    // drawFlagPicture paints the same place without recording it, so a remembered flag could be
    // skipped while another picture covers it.
    if (&sheet == &flags_) // a click's, not a tick's: always drawn
        return copyRect(face_, scaled(destRect_, scale_), sheet, scaled(sourceRect_, scale_));
    for (Copy& last : lastCopies_) {
        // Entries fill from the front and are not freed singly, so the first one that is free or
        // has this destination is the right one. With all 13 taken by other places, nothing is
        // recorded and the glyph is still drawn.
        if (last.sheet != nullptr && last.dest != destRect_)
            continue;
        if (last.sheet == &sheet && last.source == sourceRect_)
            return {};
        last = {destRect_, sourceRect_, &sheet};
        break;
    }
    return copyRect(face_, scaled(destRect_, scale_), sheet, scaled(sourceRect_, scale_));
}

QRect FaceComposer::drawFlag(std::int32_t zone)
{
    sourceRect_ = layout::flagCell(zone);
    destRect_ = layout::kFlag;
    return copyGlyph(flags_);
}

// Goes past copyGlyph, so the source cell kept for characters that are not digits stays as it was.
QRect FaceComposer::drawFlagPicture(const QImage& picture)
{
    if (face_.isNull())
        return {};
    return copyRect(face_, scaled(layout::kFlag, scale_), picture,
                    {0, 0, layout::kFlagWidth * scale_, layout::kFlagHeight * scale_});
}

QRect FaceComposer::drawColon()
{
    QRect changed;
    if (!face_.isNull()) {
        const QRgb colour = colonPhase_ == 1 ? kBlue : kLime;
        changed = drawColonSquare(layout::kColonUpper, colour) | drawColonSquare(layout::kColonLower, colour);
    }
    // Flips even without a face. After load the phase is 1: the first call draws blue and leaves
    // 0, the second draws lime and leaves 1.
    colonPhase_ = colonPhase_ == 1 ? 0 : 1;
    return changed;
}

QRect FaceComposer::drawColonStill()
{
    if (face_.isNull())
        return {};
    return drawColonSquare(layout::kColonUpper, kLime) | drawColonSquare(layout::kColonLower, kLime);
}

QRect FaceComposer::drawColonSquare(const model::Rect& r, QRgb colour)
{
    if (scale_ == 1)
        return framedRect(face_, r, colour);
    // The square as the single one in blocks: a ring scale_ pixels wide around the colour.
    const model::Rect big = scaled(r, scale_);
    // The inner square brings its own one-pixel edge, so the inset is one less than the ring: at
    // scale 2, one pixel of the outer square and one of the inner edge.
    const int in = scale_ - 1;
    const QRect drawn = framedRect(face_, big, 0xFF000000); // first: the inside is drawn over it
    framedRect(face_, {big.Left + in, big.Top + in, big.Right - in, big.Bottom - in}, colour);
    return drawn;
}

QRect FaceComposer::drawWeekday(int weekday)
{
    sourceRect_ = layout::weekdayCell(weekday);
    destRect_ = layout::kWeekday;
    return copyGlyph(weekdays_);
}

QRect FaceComposer::drawDateDigit(std::int32_t x, char ch)
{
    // For a character that is not a digit the column computed here is meaningless ('\0' gives
    // index -48); drawDigit ignores it.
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
    // Right and bottom are left plus width and top plus height; QRect's own right() and bottom()
    // would each be one less.
    destRect_ = {place.x(), place.y(), place.x() + place.width(), place.y() + place.height()};
    sourceRect_.Top = 1;
    sourceRect_.Bottom = 1 + place.height();
    // Only the left edge is carried over; the other three are set afresh, so the cell keeps this
    // sheet's digit size. After a '3', a '\0' in the same sheet shows the 3 again.
    if (ch >= '0' && ch <= '9')
        sourceRect_.Left = cellX;
    sourceRect_.Right = sourceRect_.Left + place.width();
    return copyGlyph(sheet);
}

} // namespace face
