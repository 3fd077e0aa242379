#pragma once
// The language the program speaks. Its texts are written in Japanese, which is shown as written; each other
// language is a Qt Linguist translation (translations/sekaidokei_<language>.ts) built into the program as
// :/i18n/sekaidokei_<language>.qm, so that nothing needs to be installed beside it.
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace app {

// The languages whose translation the program carries, as their files name them ("en", "pt_BR"), sorted.
QStringList availableTranslations();

// Which translation shows for the user's languages, most wanted first, as QLocale::uiLanguages() gives them
// ("ja-JP", "en-US", "C"; LANGUAGE, LC_ALL, LC_MESSAGES and LANG decide them). The first entry that is Japanese,
// C or POSIX, or has a translation among available, decides: an empty string for the Japanese source texts, else the
// translation's language. An entry's translation is its own (pt_BR, then pt for "pt-BR"), else another region's of
// the same language written in the same script (zh_TW for "zh-HK", zh_CN for "zh-SG", pt_BR for "pt-PT"). A list where
// no entry decides (only languages the program does not speak) shows English, where it is available.
QString chosenTranslation(const QStringList& uiLanguages, const QStringList& available);

// The locale the environment names for messages (LC_ALL, LC_MESSAGES, LANG), empty where none is set; and whether a
// name is the C locale's (C, C.UTF-8, POSIX, or none).
QString messagesLocaleName();
bool isCLocale(const QString& name);

// The program's translation into one language and Qt's own (a message box's buttons, a text field's menu) into
// the same, or none of the program's and Qt's Japanese for the source texts.
class Translations {
public:
    // language: as chosenTranslation answers. The program's translation is loaded at once, so that texts printed
    // before the application exists (--help) can be translated through program().
    explicit Translations(const QString& language);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // For the user's languages now (QLocale::system()).
    static QString systemLanguage();

    // Empty for the source texts.
    const QString& language() const { return language_; }
    // Whether the program's translation was loaded (always false for the source texts).
    bool loaded() const { return loaded_; }
    // The program's translation; with none loaded it translates nothing, and the source texts stand.
    const QTranslator& program() const { return program_; }

    // Once the application exists: loads Qt's own translation from Qt's folder (where it is installed) and installs
    // both, the program's winning over Qt's. Call before the first window is made.
    void install();

private:
    QString language_;
    bool loaded_ = false;
    bool installed_ = false;
    QTranslator program_;
    QTranslator qt_;
};

// source in context, translated by translation where it has a translation; the source itself otherwise. For texts
// shown before the application (and so QCoreApplication::translate) exists.
QString translated(const QTranslator* translation, const char* context, const char* source);

} // namespace app
