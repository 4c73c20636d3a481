#include "career/DocumentsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include "career/CareerFolders.h"

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace brakvell {

namespace {

QString platformDocuments() {
  // Native separators and no trailing one, as the shell gives the path.
  return QDir::toNativeSeparators(
      QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

#ifdef Q_OS_WIN
class WindowsDocumentsFolder : public DocumentsFolder {
 public:
  QString path() const override { return platformDocuments(); }
};
#else
QString currentUserName() {
  if (const passwd* entry = getpwuid(geteuid())) return QString::fromLocal8Bit(entry->pw_name);
  return qEnvironmentVariable("USER");
}

class WineAwareDocumentsFolder : public DocumentsFolder {
 public:
  QString path() const override {
    const QString wine = wineDocumentsFolder(QDir::currentPath(), currentUserName());
    return wine.isEmpty() ? platformDocuments() : wine;
  }
};
#endif

// The user folders of a prefix to try, in order.
QStringList usersToTry(const QDir& users, const QString& userName) {
  QStringList tried{userName, QStringLiteral("steamuser")};
  QStringList others;
  for (const QString& name : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // "Public" is the prefix's shared folder, not a user's.
    if (!tried.contains(name) && name.compare(u"Public", Qt::CaseInsensitive) != 0)
      others.append(name);
  }
  if (others.size() == 1) tried.append(others.front());
  tried.removeAll(QString());
  return tried;
}

// The documents folder of one prefix: the first user whose careers root exists, or,
// unless `needCareers`, the first user who has a documents folder at all.
QString prefixDocuments(const QString& prefix, const QString& userName, bool needCareers) {
  const QDir users(prefix + QStringLiteral("/drive_c/users"));
  QStringList documents;
  for (const QString& user : usersToTry(users, userName)) {
    for (const char16_t* name : {u"Documents", u"My Documents"}) {
      const QString folder = users.filePath(user + u'/' + QString::fromUtf16(name));
      if (QFileInfo(folder).isDir()) documents.append(folder);
    }
  }
  for (const QString& folder : documents)
    if (!existingFolder(careersRootOf(folder)).isEmpty()) return folder;
  return needCareers || documents.isEmpty() ? QString() : documents.front();
}

}  // namespace

std::unique_ptr<DocumentsFolder> systemDocumentsFolder() {
#ifdef Q_OS_WIN
  return std::make_unique<WindowsDocumentsFolder>();
#else
  return std::make_unique<WineAwareDocumentsFolder>();
#endif
}

QString wineDocumentsFolder(const QString& gameFolder, const QString& userName) {
  QStringList folders;  // the game folder, then its ancestors up to the root
  for (QFileInfo folder(QDir::cleanPath(QFileInfo(gameFolder).absoluteFilePath()));;
       folder.setFile(folder.path())) {
    folders.append(folder.filePath());
    if (folder.path() == folder.filePath()) break;
  }
  const auto nameOf = [](const QString& folder) { return QFileInfo(folder).fileName(); };

  for (const QString& folder : folders) {
    const QString prefix = QFileInfo(folder).path();
    if (nameOf(folder) == u"drive_c" &&
        QFileInfo(prefix + QStringLiteral("/system.reg")).isFile()) {
      const QString found = prefixDocuments(prefix, userName, false);
      if (!found.isEmpty()) return found;
      break;
    }
  }
  for (qsizetype i = 0; i + 2 < folders.size(); ++i) {
    if (nameOf(folders[i + 1]).compare(u"common", Qt::CaseInsensitive) != 0 ||
        nameOf(folders[i + 2]).compare(u"steamapps", Qt::CaseInsensitive) != 0)
      continue;
    const QDir compatdata(folders[i + 2] + QStringLiteral("/compatdata"));
    QStringList prefixes = compatdata.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(prefixes.begin(), prefixes.end(), listsBefore);
    for (const QString& prefix : prefixes) {
      const QString found =
          prefixDocuments(compatdata.filePath(prefix + QStringLiteral("/pfx")), userName, true);
      if (!found.isEmpty()) return found;
    }
    break;
  }
  return {};
}

}  // namespace brakvell
