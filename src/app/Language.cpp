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

// One translator per embedded file, owned by the application and loaded once.
QTranslator* translator(const QString& file) {
  QCoreApplication* app = QCoreApplication::instance();
  if (auto* loaded = app->findChild<QTranslator*>(file, Qt::FindDirectChildrenOnly)) return loaded;
  auto* made = new QTranslator(app);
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
  QTranslator* program = translator(QStringLiteral(":/translations/brakvell_en.qm"));
  QTranslator* qt = translator(QStringLiteral(":/translations/qtbase_zh_CN.qm"));
  if (!program || !qt) return false;
  const bool english = language == Language::English;
  // Set first: the widgets ask for it when they take their texts again.
  const Language before = std::exchange(shown, language);
  QCoreApplication::removeTranslator(english ? qt : program);
  if (!QCoreApplication::installTranslator(english ? program : qt)) {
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
