#pragma once
// The clock's face: the face picture and the four sheets its changing parts are copied from, all read from the
// skin folder, and the drawing of a moment onto it. Each drawing returns the part of the face it changed, so
// that only that part needs to reach the screen.
#include "model/DateTime.h"
#include "model/Rect.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>

namespace face {

class FaceComposer {
public:
    // Reads bd, flag, ns, nl and yo, in that order, from folder (the working folder where empty; its files are then
    // named as relative paths), each from the BMP or PNG file model::skin_files chooses for language (a subfolder
    // such as "en"; none where empty). Each sheet is made white at its designed size first and then replaced by its
    // file's picture; a file that cannot be read (or is missing: its BMP is named) throws (model::UserError) and
    // leaves the sheets after it unmade, so nothing is drawn from them.
    void load(const QString& folder = {}, const QString& language = {});
    // Makes this composer the doubled one of single (read from the same folder and language): each sheet at twice
    // its size from its @2x file (bd@2x.bmp, exactly twice each side of single's), or where there is none or it
    // cannot be used, single's sheet in 2 x 2 blocks: a doubled sheet costs the face nothing but its own sharpness.
    // Each @2x file not used adds its one line to refused. Everything it draws then lands at twice the face's
    // coordinates. Returns whether any doubled sheet was used (else the blocks alone show nothing single would not).
    bool loadDoubled(const QString& folder, const QString& language, const FaceComposer& single,
                     QStringList* refused = nullptr);
    // Takes the pictures another composer read, for another face: the sheets are shared with it (QImage shares
    // pixels until one side writes, and sheets are never written), the face is a copy of its own.
    void loadFrom(const FaceComposer& loaded);

    // The colon in its next colour (colonStill: in lime, leaving the colour that comes next as it is), the weekday,
    // the date and the time of t. Returns the bounds of what changed.
    QRect compose(const model::DecodedDateTime& t, bool colonStill = false);

    // The flag of zone (1..9); another zone number copies from outside the strip, which draws nothing.
    QRect drawFlag(std::int32_t zone);
    // A flag picture of the flag cell's size (59 x 54, twice that for the doubled composer) in the flag's place, for a
    // place of one's own.
    QRect drawFlagPicture(const QImage& picture);

    // The face as composed, and the sheets it is drawn from; a null image for a sheet not made.
    const QImage& face() const { return face_; }
    const QImage& flags() const { return flags_; }
    const QImage& dateDigits() const { return dateDigits_; }
    const QImage& timeDigits() const { return timeDigits_; }
    const QImage& weekdays() const { return weekdays_; }
    // The eight date characters and the four time characters last drawn.
    const std::string& dateText() const { return dateText_; }
    const std::string& timeText() const { return timeText_; }
    // 1 when the next colon is blue, 0 when it is lime.
    int colonPhase() const { return colonPhase_; }

    // The single drawing operations, as compose uses them.
    QRect drawColon();
    // The colon in lime, as a face shows a moment that is not now.
    QRect drawColonStill();
    QRect drawWeekday(int weekday);
    QRect drawDateDigit(std::int32_t x, char ch);
    QRect drawTimeDigit(std::int32_t x, char ch);

private:
    QRect copyGlyph(const QImage& sheet);
    // The colon's square r in colour, at the composer's scale.
    QRect drawColonSquare(const model::Rect& r, QRgb colour);
    // A digit of sheet to place (its size the cell's); a character that is not a digit keeps the last copy's column.
    QRect drawDigit(const QImage& sheet, const QRect& place, std::int32_t cellX, char ch);

    // The last cell copied to each of the tick's places (weekday and digits). Nothing but the composer draws on the
    // face, no two places overlap and the sheets never change, so copying the same cell to the same place again
    // would change nothing: most ticks copy no glyph at all.
    struct Copy {
        model::Rect dest;
        model::Rect source;
        const QImage* sheet = nullptr;
    };
    std::array<Copy, 13> lastCopies_{};

    QImage face_;
    QImage flags_;
    QImage dateDigits_;
    QImage timeDigits_;
    QImage weekdays_;

    // The cell and the place of the last glyph copy. The cell is kept between copies: a date or time character
    // that is not a digit draws the cell column the copy before it left, whatever that copy was.
    model::Rect sourceRect_;
    model::Rect destRect_;
    int colonPhase_ = 0; // 1: the next colon is blue, else lime; 1 once the sheets are read
    int scale_ = 1;      // 2 for the doubled composer: places and cells at twice their coordinates
    std::string dateText_;
    std::string timeText_;
};

} // namespace face
