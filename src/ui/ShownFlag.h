#pragma once
// The flag a face shows for its mark: the mark's own from the skin's flag strip, or for a place of one's own its
// country's (the skin's flags/<code>.bmp, else the colour emoji font's), drawn at both sizes of the skin. The
// country's flag is made once for each country and skin.
#include "face/Skin.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

class ShownFlag {
public:
    // Draws mark's (1..9) flag into skin, for place (empty: the mark's own), looking in skinFolder (the working
    // folder where empty) for a country's own picture. Returns the part of the face it changed.
    QRect draw(face::Skin& skin, std::int32_t mark, const QString& place, const QString& skinFolder);
    // The skin changed: a country's flag is made anew at the next draw.
    void setStale() { stale_ = true; }
    // The place of one's own whose flag was drawn last; empty: the mark's own.
    const QString& place() const { return place_; }

private:
    QString place_;
    QString code_; // the country of place_; empty: the mark's own flag
    bool stale_ = false;
    QImage picture_;
    QImage doubledPicture_; // the same at twice its size, for the doubled face
};
