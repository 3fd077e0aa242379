#pragma once
// The flag a face shows for its mark: the mark's own from the skin's flag strip, or for a place of one's own its
// country's (the city's chosen with it, else its zone's; the skin's flags/<code>.bmp, else the colour emoji font's),
// drawn at both sizes of the skin. The country's flag is made once for each country and skin.
#include "face/Skin.h"
#include "model/Settings.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

namespace ui {

class ShownFlag {
public:
    // Draws mark's (1..9) flag into skin, for its place of one's own (an empty place: the mark's own), looking in
    // skinFolder (the working folder where empty) for a country's own picture. Returns the part of the face it
    // changed.
    QRect draw(face::Skin& skin, std::int32_t mark, const model::MarkSettings& place, const QString& skinFolder);
    // The skin changed: a country's flag is made anew at the next draw.
    void setStale() { stale_ = true; }
    // Whether the flag drawn last is that of place.
    bool shows(const model::MarkSettings& place) const { return place.place == place_ && place.country == country_; }

private:
    QString place_;
    QString country_; // the city's country given with place_, where one was
    QString code_;    // the country of place_; empty: the mark's own flag
    bool stale_ = false;
    QImage picture_;
    QImage doubledPicture_; // the same at twice its size, for the doubled face
};

} // namespace ui
