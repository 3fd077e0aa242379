#pragma once
// The preview sign, "preview.bmp": the picture the clock shows in place of its small button while the faces show
// another moment than now.
#include <QImage>

namespace skin {

// A raised key the button's size, lit in the lime of the colon that stands still meanwhile, with a clock face on it.
QImage previewSign();

} // namespace skin
