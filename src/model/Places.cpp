/*
 * Holds the fixed table of places behind the zone marks and looks up a place by its zone number.
 */
#include "model/Places.h"

#include "model/Mark.h"

#include <QtGlobal>

namespace model {

const std::array<Place, kPlaceCount>& placeTable()
{
    // The row order is the zone numbering, so moving a row gives a zone another place.
    static constexpr std::array<Place, kPlaceCount> places{{
        {"Europe/London", QT_TRANSLATE_NOOP("model::Places", "ロンドン"), 0},
        {"Europe/Stockholm", QT_TRANSLATE_NOOP("model::Places", "ストックホルム"), 1},
        {"Europe/Berlin", QT_TRANSLATE_NOOP("model::Places", "ベルリン"), 1},
        {"Asia/Singapore", QT_TRANSLATE_NOOP("model::Places", "シンガポール"), 8},
        {"Asia/Tokyo", QT_TRANSLATE_NOOP("model::Places", "東京"), 9},
        {"Australia/Sydney", QT_TRANSLATE_NOOP("model::Places", "シドニー"), 10},
        {"Pacific/Honolulu", QT_TRANSLATE_NOOP("model::Places", "ホノルル"), -10},
        {"America/Los_Angeles", QT_TRANSLATE_NOOP("model::Places", "ロサンゼルス"), -8},
        {"America/New_York", QT_TRANSLATE_NOOP("model::Places", "ニューヨーク"), -5},
    }};
    return places;
}

const Place* placeOfZone(int zone)
{
    // A number for which Mark::of yields no value gives nullptr. Otherwise the pointer leads into
    // the static table and stays valid while the program runs.
    const std::optional<Mark> mark = Mark::of(zone);
    return mark ? &placeTable()[mark->index()] : nullptr;
}

} // namespace model
