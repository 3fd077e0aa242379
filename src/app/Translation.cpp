#include "app/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace app {

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kProgramPrefix = QStringLiteral("sekaidokei_");
const QString kEnglish = QStringLiteral("en");

// "pt-Latn-BR" -> "pt_Latn_BR", "pt_Latn", "pt": the names a translation of that language may have, the most
// particular first.
QStringList candidates(const QString& uiLanguage)
{
    QStringList parts = QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    QStringList names;
    while (!parts.isEmpty()) {
        names.append(parts.join(QLatin1Char('_')));
        parts.removeLast();
    }
    return names;
}

// A translation of another region of the same language in the same script, where the entry's own region has none:
// Hong Kong and Macao read Taiwan's Traditional Chinese, Singapore and a bare "zh" the mainland's Simplified, Portugal
// Brazil's Portuguese. The first in the sorted list, where several would do.
QString sameLanguageAndScript(const QString& uiLanguage, const QStringList& available)
{
    const QLocale wanted(uiLanguage);
    if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
        return {};
    for (const QString& name : available) {
        const QLocale translation(name);
        if (translation.language() == wanted.language() && translation.script() == wanted.script())
            return name;
    }
    return {};
}

// Where Qt's own translations are: the folder Qt was built with, or the one a qt.conf names.
QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace

QStringList availableTranslations()
{
    QStringList languages;
    const QStringList files =
        QDir(kResourceFolder).entryList({kProgramPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.append(file.mid(kProgramPrefix.size()).chopped(3));
    return languages;
}

QString chosenTranslation(const QStringList& uiLanguages, const QStringList& available)
{
    for (const QString& entry : uiLanguages) {
        const QStringList names = candidates(entry);
        // The C locale speaks no language; the program's own language is its source.
        if (entry == QLatin1String("C") || entry == QLatin1String("POSIX") || names.last() == QLatin1String("ja"))
            return {};
        for (const QString& name : names)
            if (available.contains(name))
                return name;
        const QString sibling = sameLanguageAndScript(entry, available);
        if (!sibling.isEmpty())
            return sibling;
    }
    return available.contains(kEnglish) ? kEnglish : QString();
}

QString Translations::systemLanguage()
{
    // Qt reads a locale it does not know (LANG=xx_YY.FOO@bar) as the C locale, and lists "C" after its name: that is
    // a language the program does not speak, not the C locale the user chose.
    QStringList uiLanguages = QLocale::system().uiLanguages();
    if (!isCLocale(messagesLocaleName()))
        uiLanguages.removeIf([](const QString& entry) { return isCLocale(entry); });
    return chosenTranslation(uiLanguages, availableTranslations());
}

QString messagesLocaleName()
{
    // As the C library decides the language of messages: the first of these that is set and not empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool isCLocale(const QString& name)
{
    // No locale at all is the C locale too.
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C."));
}

Translations::Translations(const QString& language) : language_(language)
{
    if (!language_.isEmpty())
        loaded_ = program_.load(kProgramPrefix + language_, kResourceFolder);
}

void Translations::install()
{
    if (installed_)
        return;
    installed_ = true;
    // Qt's texts in the language the program's are in: Japanese for the source texts. Day and month names that the
    // program tells come from the same language.
    const QLocale qtLanguage(language_.isEmpty() ? QStringLiteral("ja") : language_);
    QLocale::setDefault(qtLanguage);
    if (qt_.load(qtLanguage, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslationsFolder()))
        QCoreApplication::installTranslator(&qt_);
    // Installed last, so asked first.
    if (loaded_)
        QCoreApplication::installTranslator(&program_);
}

QString translated(const QTranslator* translation, const char* context, const char* source)
{
    const QString text = translation ? translation->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace app
