#pragma once

namespace platform {

// The windows name the Japanese system fonts "ＭＳ ゴシック" and "ＭＳ Ｐゴシック", which Linux does not have
// (fontconfig would answer with a Latin font). Maps them to the IPA Gothic fonts drawn to the same metrics.
void installFontSubstitutes();

} // namespace platform
