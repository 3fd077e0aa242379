#include "platform/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>

#include <cmath>

namespace platform {

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Where the OS/2 table keeps the typographic ascender and descender (signed 16-bit, in font units).
constexpr qsizetype kTypoAscenderOffset = 68;
constexpr qsizetype kTypoDescenderOffset = 70;

void substitute(const QString& family, const QStringList& substitutes)
{
    QFont::removeSubstitutions(family);
    if (!substitutes.isEmpty())
        QFont::insertSubstitutions(family, substitutes);
}

} // namespace

QString cjkFamilyFor(const QLocale& language)
{
    switch (language.language()) {
    case QLocale::Chinese:
        return language.script() == QLocale::TraditionalHanScript ? QStringLiteral("Noto Sans CJK TC")
                                                                  : QStringLiteral("Noto Sans CJK SC");
    case QLocale::Korean:
        return QStringLiteral("Noto Sans CJK KR");
    default:
        return {};
    }
}

void installFontSubstitutes(const QLocale& language)
{
    const QString cjk = cjkFamilyFor(language);
    QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};
    QStringList pGothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
    if (!cjk.isEmpty()) {
        // "Noto Sans CJK SC" -> "Noto Sans Mono CJK SC": half-width Latin beside full-width Han, as ＭＳ ゴシック.
        gothic.prepend(QString(cjk).replace(QLatin1String("Sans CJK"), QLatin1String("Sans Mono CJK")));
        pGothic.prepend(cjk);
    }
    substitute(kGothic, gothic);
    substitute(kPGothic, pGothic);
    // The desktop's font: a family that exists keeps its own characters and takes the others from the language's
    // font before fontconfig's choice, which follows the environment's locale and not the program's language. Set
    // only where it changes, so that for every other language the font still follows the desktop's.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QFont desktop = QGuiApplication::font();
    const QString family = desktop.families().value(0, desktop.family());
    const QStringList families = cjk.isEmpty() ? QStringList{family} : QStringList{family, cjk};
    const bool languageFontSet = desktop.families().size() > 1;
    if (cjk.isEmpty() ? languageFontSet : desktop.families() != families) {
        desktop.setFamilies(families);
        QGuiApplication::setFont(desktop);
    }
}

std::optional<EmBox> emBoxOf(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (!raw.isValid() || os2.size() < kTypoDescenderOffset + 2 || raw.unitsPerEm() <= 0)
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(os2.constData());
    const qreal scale = raw.pixelSize() / raw.unitsPerEm();
    const qreal ascender = qFromBigEndian<qint16>(data + kTypoAscenderOffset) * scale;
    const qreal descender = -qFromBigEndian<qint16>(data + kTypoDescenderOffset) * scale;
    if (ascender <= 0 || ascender + descender <= 0)
        return std::nullopt;
    // Rounded outwards to whole pixels: the rows that the em box's edges cross hold the edges of its characters.
    EmBox box;
    box.ascent = int(std::ceil(ascender));
    box.descent = int(std::ceil(descender));
    return box;
}

} // namespace platform
