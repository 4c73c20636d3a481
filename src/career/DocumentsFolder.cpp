#include "career/DocumentsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#include "career/CareerFolders.h"
#include "profile/ProfileFile.h"

namespace brakvell {

namespace {

// The user folders of a prefix to try: `first` in this order (whose documents folder may
// serve even without careers), then `withCareersOnly`, in name order.
struct Users {
  QStringList first;
  QStringList withCareersOnly;
};

Users usersToTry(const QDir& users, const QString& userName) {
  Users tried{{userName, QStringLiteral("steamuser")}, {}};
  QStringList others;
  for (const QString& name : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // "Public" is the prefix's shared folder, not a user's.
    if (!tried.first.contains(name) && name.compare(u"Public", Qt::CaseInsensitive) != 0)
      others.append(name);
  }
  if (others.size() == 1) {
    tried.first.append(others.front());
  } else {
    std::sort(others.begin(), others.end(), listsBefore);
    tried.withCareersOnly = others;
  }
  tried.first.removeAll(QString());
  return tried;
}

// The documents folders of these users of a prefix, in order.
QStringList documentsOf(const QDir& users, const QStringList& names) {
  QStringList documents;
  for (const QString& user : names) {
    for (const char16_t* name : {u"Documents", u"My Documents"}) {
      const QString folder = users.filePath(user + u'/' + QString::fromUtf16(name));
      if (QFileInfo(folder).isDir()) documents.append(folder);
    }
  }
  return documents;
}

bool holdsCareers(const QString& documents) {
  return !existingFolder(careersRootOf(documents)).isEmpty();
}

// The documents folder of one prefix: the first user whose careers root exists, or,
// unless `needCareers`, the first of the first users who has a documents folder at all.
QString prefixDocuments(const QString& prefix, const QString& userName, bool needCareers) {
  const QDir users(prefix + QStringLiteral("/drive_c/users"));
  if (!users.exists()) return {};
  const Users tried = usersToTry(users, userName);
  const QStringList first = documentsOf(users, tried.first);
  for (const QString& folder : first + documentsOf(users, tried.withCareersOnly))
    if (holdsCareers(folder)) return folder;
  return needCareers || first.isEmpty() ? QString() : first.front();
}

// The folder and its ancestors up to the root, as spelled (cleaned, not resolved).
QStringList selfAndAncestors(const QString& folder) {
  QStringList folders;
  for (QFileInfo at(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));;
       at.setFile(at.path())) {
    folders.append(at.filePath());
    if (at.path() == at.filePath()) break;
  }
  return folders;
}

QString nameOf(const QString& folder) { return QFileInfo(folder).fileName(); }

// The Wine prefix that `folders` (a folder and its ancestors) lie in, or empty.
QString winePrefixOf(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString prefix = QFileInfo(folder).path();
    if (nameOf(folder) == u"drive_c" && QFileInfo(prefix + QStringLiteral("/system.reg")).isFile())
      return prefix;
  }
  return {};
}

// The installdir an app manifest of Steam names ("installdir"  "<folder>"), or empty.
QString installDirOf(const QString& manifest) {
  // A manifest is a few hundred bytes; a damaged one is not read without bound.
  if (QFileInfo(manifest).size() > (1 << 20)) return {};
  const FileRead read = readProfileFile(manifest);
  if (read.kind != FileRead::Kind::Read) return {};
  const QString text = QString::fromUtf8(read.bytes);
  static const QRegularExpression installDir(
      QStringLiteral("^\\s*\"installdir\"\\s+\"([^\"]*)\""),
      QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
  return installDir.match(text).captured(1);
}

// The Proton prefixes of the Steam library that `folders` lie in, the game's own first.
QStringList protonPrefixesOf(const QStringList& folders) {
  for (qsizetype i = 0; i + 2 < folders.size(); ++i) {
    if (nameOf(folders[i + 1]).compare(u"common", Qt::CaseInsensitive) != 0 ||
        nameOf(folders[i + 2]).compare(u"steamapps", Qt::CaseInsensitive) != 0)
      continue;
    const QDir steamapps(folders[i + 2]);
    const QString game = nameOf(folders[i]);
    const QDir compatdata(steamapps.filePath(QStringLiteral("compatdata")));
    QStringList ids = compatdata.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(ids.begin(), ids.end(), listsBefore);
    const auto isTheGames = [&](const QString& id) {
      const QString manifest = steamapps.filePath(QStringLiteral("appmanifest_%1.acf").arg(id));
      return installDirOf(manifest).compare(game, Qt::CaseInsensitive) == 0;
    };
    std::stable_partition(ids.begin(), ids.end(), isTheGames);
    QStringList prefixes;
    for (const QString& id : ids) prefixes.append(compatdata.filePath(id + QStringLiteral("/pfx")));
    return prefixes;
  }
  return {};
}

}  // namespace

QString standardDocumentsFolder() {
  // Native separators and no trailing one, as the shell gives the path.
  return QDir::toNativeSeparators(
      QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

namespace {

// The prefixes to try, in order; those marked may offer a documents folder without careers.
QList<QPair<QString, bool>> prefixesToTry(const WineSetting& setting) {
  // The game folder as resolved, and as the player reached it when that is the same folder
  // by another way (a link into drive_c or into a Steam library).
  QList<QStringList> spellings{selfAndAncestors(setting.gameFolder)};
  const QString resolved = QFileInfo(setting.gameFolder).canonicalFilePath();
  if (!setting.spelledFolder.isEmpty() && !resolved.isEmpty() &&
      QFileInfo(setting.spelledFolder).canonicalFilePath() == resolved) {
    const QStringList spelled = selfAndAncestors(setting.spelledFolder);
    if (spelled != spellings.front()) spellings.append(spelled);
  }

  QList<QPair<QString, bool>> prefixes;
  const auto add = [&](const QString& prefix, bool withoutCareers) {
    if (prefix.isEmpty()) return;
    const QString clean = QDir::cleanPath(QFileInfo(prefix).absoluteFilePath());
    for (const auto& known : prefixes)
      if (known.first == clean) return;
    prefixes.append({clean, withoutCareers});
  };
  add(setting.winePrefix, true);
  for (const QStringList& folders : spellings) add(winePrefixOf(folders), true);
  for (const QStringList& folders : spellings)
    for (const QString& prefix : protonPrefixesOf(folders)) add(prefix, false);
  return prefixes;
}

}  // namespace

QString wineDocumentsFolder(const WineSetting& setting, QStringList* tried) {
  const QList<QPair<QString, bool>> prefixes = prefixesToTry(setting);
  if (tried)
    for (const auto& [prefix, withoutCareers] : prefixes) tried->append(prefix);
  for (const auto& [prefix, withoutCareers] : prefixes)
    if (const QString found = prefixDocuments(prefix, setting.userName, true); !found.isEmpty())
      return found;
  for (const auto& [prefix, withoutCareers] : prefixes) {
    if (!withoutCareers) continue;
    if (const QString found = prefixDocuments(prefix, setting.userName, false); !found.isEmpty())
      return found;
  }
  return {};
}

}  // namespace brakvell
