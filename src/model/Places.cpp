/*
 * Holds the places as a constant table and finds a row by zone number, checking the range before
 * indexing.
 */
#include "model/Places.h"

#include <QtGlobal>

namespace model {

const std::array<Place, kPlaceCount>& placeTable()
{
    // Rows must stay in zone order, because placeOfZone goes by position and never compares the
    // zone field. QT_TRANSLATE_NOOP only marks a name for the translation files and leaves the
    // Japanese text as it is, so translating happens where the name is used.
    static constexpr std::array<Place, kPlaceCount> places{{
        {1, "Europe/London", QT_TRANSLATE_NOOP("model::Places", "ロンドン"), "London", 0},
        {2, "Europe/Stockholm", QT_TRANSLATE_NOOP("model::Places", "ストックホルム"), "Stockholm", 1},
        {3, "Europe/Berlin", QT_TRANSLATE_NOOP("model::Places", "ベルリン"), "Berlin", 1},
        {4, "Asia/Singapore", QT_TRANSLATE_NOOP("model::Places", "シンガポール"), "Singapore", 8},
        {5, "Asia/Tokyo", QT_TRANSLATE_NOOP("model::Places", "東京"), "Tokyo", 9},
        {6, "Australia/Sydney", QT_TRANSLATE_NOOP("model::Places", "シドニー"), "Sydney", 10},
        {7, "Pacific/Honolulu", QT_TRANSLATE_NOOP("model::Places", "ホノルル"), "Honolulu", -10},
        {8, "America/Los_Angeles", QT_TRANSLATE_NOOP("model::Places", "ロサンゼルス"), "Los Angeles", -8},
        {9, "America/New_York", QT_TRANSLATE_NOOP("model::Places", "ニューヨーク"), "New York", -5},
    }};
    return places;
}

const Place* placeOfZone(int zone)
{
    if (zone < 1 || zone > kPlaceCount)
        return nullptr;
    return &placeTable()[static_cast<std::size_t>(zone - 1)];
}

} // namespace model
