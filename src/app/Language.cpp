#include "app/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

#include <utility>

#include "app/ProgramSettings.h"
#include "app/SystemLanguage.h"

namespace brakvell {

namespace {

const QString kEnglish = QStringLiteral("en");
const QString kChinese = QStringLiteral("zh");

const QString kProgramEnglish = QStringLiteral(":/translations/brakvell_en.qm");
const QString kQtChinese = QStringLiteral(":/translations/qtbase_zh_CN.qm");

// The translator of an embedded file, once loaded.
QTranslator* loadedTranslator(const QString& file) {
  return QCoreApplication::instance()->findChild<QTranslator*>(file, Qt::FindDirectChildrenOnly);
}

// One translator per embedded file, owned by the application and loaded once.
QTranslator* translator(const QString& file) {
  if (QTranslator* loaded = loadedTranslator(file)) return loaded;
  auto* made = new QTranslator(QCoreApplication::instance());
  if (!made->load(file)) {
    delete made;
    return nullptr;
  }
  made->setObjectName(file);
  return made;
}

Language shown = Language::Chinese;

}  // namespace

QString languageCode(Language language) {
  return language == Language::English ? kEnglish : kChinese;
}

Language startLanguage(const QString& remembered, const QStringList& uiLanguages) {
  if (remembered == kEnglish) return Language::English;
  if (remembered == kChinese) return Language::Chinese;
  // The window tables are Chinese, so a system that names no language keeps them.
  const QString first = uiLanguages.value(0);
  if (first.isEmpty() || first == u"C" || first == u"POSIX") return Language::Chinese;
  const QString primary = first.section(u'-', 0, 0).section(u'_', 0, 0);
  return primary.compare(kChinese, Qt::CaseInsensitive) == 0 ? Language::Chinese
                                                             : Language::English;
}

Language startLanguage() {
  return startLanguage(ProgramSettings::value(kLanguageKey), systemUiLanguages());
}

bool rememberLanguage(Language language, Messages& messages) {
  return ProgramSettings::remember(kLanguageKey, languageCode(language), messages);
}

bool setLanguage(Language language) {
  const bool english = language == Language::English;
  // Only the shown language's file is loaded: a start reads the other one's never.
  QTranslator* needed = translator(english ? kProgramEnglish : kQtChinese);
  if (!needed) return false;
  QTranslator* other = loadedTranslator(english ? kQtChinese : kProgramEnglish);
  // Set first: the widgets ask for it when they take their texts again.
  const Language before = std::exchange(shown, language);
  if (other) QCoreApplication::removeTranslator(other);
  if (!QCoreApplication::installTranslator(needed)) {
    shown = before;
    return false;
  }
  // QApplication posts each window its LanguageChange: delivered here, every text has
  // changed when this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return true;
}

Language currentLanguage() { return shown; }

}  // namespace brakvell
