#include "model/Places.h"

namespace model {

const std::array<Place, kPlaceCount>& placeTable()
{
    static constexpr std::array<Place, kPlaceCount> places{{
        {1, "Europe/London", "ロンドン", "London", 0},
        {2, "Europe/Stockholm", "ストックホルム", "Stockholm", 1},
        {3, "Europe/Berlin", "ベルリン", "Berlin", 1},
        {4, "Asia/Singapore", "シンガポール", "Singapore", 8},
        {5, "Asia/Tokyo", "東京", "Tokyo", 9},
        {6, "Australia/Sydney", "シドニー", "Sydney", 10},
        {7, "Pacific/Honolulu", "ホノルル", "Honolulu", -10},
        {8, "America/Los_Angeles", "ロサンゼルス", "Los Angeles", -8},
        {9, "America/New_York", "ニューヨーク", "New York", -5},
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
