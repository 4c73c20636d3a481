// Path matching on Windows: the file system itself ignores letter case, and resolves "." and
// ".." by the spelling.
#include "profile/ProfilePath.h"

#include <QDir>

namespace brakvell {

QString normalizedProfilePath(const QString& spelled) {
  QString text = spelled;
  text.replace(u'\\', u'/');
  if (text.isEmpty()) text = QStringLiteral(".");
  return QDir::cleanPath(text);
}

QString resolveProfilePath(const QString& spelled) { return normalizedProfilePath(spelled); }

// The file system matches the letter case itself: nothing to remember.
std::pair<QString, FileRead> readSpelledProfileFile(const QString& spelled, const QString&) {
  const QString asSpelled = normalizedProfilePath(spelled);
  return {asSpelled, readProfileFile(asSpelled)};
}

}  // namespace brakvell
