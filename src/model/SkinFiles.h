#pragma once
// Which file of a skin folder each of the five picture sheets is read from. A sheet is the BMP or the PNG of its
// name (bd.bmp, bd.png; the BMP where both are), at its designed size or, for high-density screens, at twice it
// (bd@2x.bmp); a sheet in a subfolder named for the language the clock speaks (de/yo.bmp, zh_TW/yo.bmp) is used over
// the skin's own, and where the skin has none for that language, the English one (en/yo.bmp). The rule looks only at
// names: the folder is listed by whoever calls it.
#include <QString>
#include <QStringList>

#include <array>

namespace model::skin_files {

// The five sheets' names without their suffix, in the order they are read: the face, the flags, the date's digits,
// the time's digits and the weekdays.
inline constexpr std::array<const char*, 5> kSheetNames{"bd", "flag", "ns", "nl", "yo"};

// The file sheet is read from, as a path relative to the skin folder ("bd.png", "en/yo.bmp", "bd@2x.bmp"); empty
// where the folder holds none. names: the files the skin folder holds, with those of its language subfolders as
// "en/yo.bmp". language: as sheetLanguage() gives it; its folders are looked in as languageFolders() lists them, then
// the skin folder itself. doubled: the sheet at twice its size, and only that (no fallback to the designed size); none
// where the language has the sheet at its designed size only, since the skin's own doubled one would show another
// language. Names are matched as they are written: "BD.BMP" is not bd.bmp.
QString sheetFile(const QStringList& names, const QString& sheet, const QString& language, bool doubled);

// Whether names holds each of the five sheets at its designed size in the folder itself (a language subfolder
// alone does not make a skin).
bool holdsAllSheets(const QStringList& names);

// The language of the sheets for a locale name, as the skin's subfolders name languages: "pt-BR" and "pt_BR.UTF-8" ->
// "pt_BR"; empty for "C", "" or a name that is no locale's.
QString sheetLanguage(const QString& localeName);

// The subfolders a language's sheets are looked for in, the most particular first: "zh_TW" -> zh_TW, zh, en. English
// stands in for a language the skin has no sheets in; not for Japanese, whose sheets are the skin's own.
QStringList languageFolders(const QString& language);

// The file in a skin folder that names the skin.
inline constexpr const char* kSkinIni = "skin.ini";

// The name a skin gives itself in its skin.ini (text: the file's text), in the language the clock speaks (as
// sheetLanguage() gives it): Name[zh_TW]=, then Name[zh]=, then Name=; empty where it has none. Keys count in the
// [Skin] group or before any group; blank lines and lines starting with # or ; are comments; a key given twice counts
// where it is first given; spaces around a key and a value are no part of them.
QString skinName(const QString& text, const QString& language);

} // namespace model::skin_files
