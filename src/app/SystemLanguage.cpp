#include "app/SystemLanguage.h"

namespace brakvell {

namespace {

// "en_GB.UTF-8@euro" -> "en-GB".
QString bcp47(const QString& localeName) {
  QString name = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
  return name.replace(u'_', u'-');
}

}  // namespace

QStringList localeVariableLanguages(const std::function<QString(const char*)>& variable) {
  QStringList languages;
  for (const QString& entry : variable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
    languages.append(bcp47(entry));
  if (!languages.isEmpty()) return languages;
  QString messages;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (!(messages = variable(name)).isEmpty()) break;
  const QString base = messages.section(u'.', 0, 0);
  if (base.isEmpty() || base == u"C" || base == u"POSIX") return {QStringLiteral("C")};
  return {bcp47(messages)};
}

}  // namespace brakvell
