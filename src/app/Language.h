// The window's language: the player's choice, else the system's; and the translators that
// show it, the program's texts and Qt's own.
#pragma once

#include <QString>
#include <QStringList>

namespace brakvell {

class Messages;

// Chinese is the program's source language: its texts need no translator of their own.
enum class Language { Chinese, English };

// The settings' key of the player's choice, "en" or "zh"; beside the last game folder's.
inline const QString kLanguageKey = QStringLiteral("language");

QString languageCode(Language language);

// The language to start in: the remembered choice (the key's value) when it names one;
// else Chinese when the system's preferred UI language (the first of `uiLanguages`) is a
// Chinese one or there is none (the C and POSIX locales); else English.
Language startLanguage(const QString& remembered, const QStringList& uiLanguages);
// The same from the user's settings (ProgramSettings) and systemUiLanguages().
Language startLanguage();

// Keeps the choice for the next start; when it cannot be kept, says so through `messages`
// (once a run) and returns false.
bool rememberLanguage(Language language, Messages& messages);

// Shows `language` in every widget at once (each gets a LanguageChange event): the
// program's texts from the embedded English translation or as written, Qt's own from none
// or from the embedded Chinese one. False when a translation cannot be loaded (the build
// embeds both, so that is a broken build); the language then stays as it was.
bool setLanguage(Language language);
Language currentLanguage();

}  // namespace brakvell
