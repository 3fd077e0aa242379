/*
 * Registers substitute families with Qt for two Japanese font names, giving each an English and a
 * Japanese spelling of the IPA name.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               QStringList() << QStringLiteral("IPAGothic") << QStringLiteral("IPAゴシック"));
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               QStringList() << QStringLiteral("IPAPGothic") << QStringLiteral("IPA Pゴシック"));
}

} // namespace platform
