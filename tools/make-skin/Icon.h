#pragma once
// The program icon: a light-grey tile with a black outline and bevelled edges, holding a sunken panel on which
// "時" stands in blue.
#include <QImage>

namespace skin {

// size is the edge in pixels. At 32 the icon keeps to the 16-colour palette (no smoothed text); larger sizes
// smooth the character.
QImage icon(int size);

} // namespace skin
