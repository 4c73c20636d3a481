#include "profile/ProfileFile.h"

#include "profile/BusyRetry.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>

namespace brakvell {

FileRead FileRead::folder() {
  FileRead read;
  read.kind = Kind::Folder;
  return read;
}

FileRead FileRead::unreadable(const QString& error, bool permissionDenied) {
  FileRead read;
  read.kind = Kind::Unreadable;
  read.error = QStringLiteral("the file cannot be read: %1").arg(error);
  read.permissionDenied = permissionDenied;
  return read;
}

FileRead FileRead::held() {
  FileRead read;
  read.kind = Kind::Unreadable;
  read.error = inUseReason();
  read.busy = true;
  return read;
}

QString inUseReason() {
  return QStringLiteral(
      "the file is in use by another program (an antivirus, OneDrive or another sync "
      "program, the game); nothing was changed, try again in a moment");
}

bool fileExistsAt(const QString& resolved) { return QFileInfo(resolved).isFile(); }

FileRead FileRead::tooLarge() {
  return unreadable(QStringLiteral("it is larger than %1 MB, which no profile file is")
                        .arg(kMaxProfileFileSize >> 20),
                    false);
}

QString whyUnwritable(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("a folder is in the way");
  if (!info.exists() && !QFileInfo(info.absolutePath()).isDir())
    return QStringLiteral("the folder %1 does not exist").arg(info.absolutePath());
  return {};
}

QFileInfo FileReplacement::finalFile(const QString& path) {
  QFileInfo file(path);
  for (int depth = 128; --depth && file.isSymLink();) file.setFile(file.symLinkTarget());
  return file;
}

bool FileReplacement::permissionDeniedAt(const QString& path, int savedErrno) {
  if (savedErrno == EACCES || savedErrno == EPERM) return true;
  const QFileInfo info(path);
  const QString real = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  const QFileInfo target(real);
  if (target.exists() && !target.isWritable()) return true;
  const QFileInfo folder(target.absolutePath());
  return folder.exists() && !folder.isWritable();
}

std::optional<FileFailure> FileReplacement::prepare(const QString& path, const QByteArray& bytes) {
  // What a file held by another program left behind: the ones known in this run, and at the
  // first replacement of each file in a run, those of earlier runs beside it.
  removeLeftovers();
  static QSet<QString> swept;
  if (!swept.contains(path)) {
    swept.insert(path);
    removeLeftoverTemporaryFiles(path);
  }
  if (bytes.size() > kMaxProfileFileSize)
    return FileFailure{
        QStringLiteral("the file would be larger than %1 MB, which no profile file is")
            .arg(kMaxProfileFileSize >> 20)};
  return start(path, bytes);
}

std::optional<FileFailure> replaceFile(const QString& path, const QByteArray& bytes,
                                       const std::function<QString(const QString&)>& syncFolder) {
  FileReplacement replacement;
  if (auto failure = replacement.prepare(path, bytes)) return failure;
  return replacement.finish(syncFolder);
}

bool removeProfileFile(const QString& path) {
  return retryWhileBusy(FileOperation::Remove, path, [&] { return removeFileOnce(path); }) ==
         Try::Done;
}

bool removeFolder(const QString& path) {
  return retryWhileBusy(FileOperation::RemoveFolder, path,
                        [&] { return removeFolderOnce(path); }) == Try::Done;
}

bool makeFolders(const QString& path) {
  int tries = 0;
  return retryWhileBusy(FileOperation::MakeFolder, path, [&] {
           if (QDir().mkpath(path)) return Try::Done;
           return ++tries < 2 ? Try::Busy : Try::Failed;
         }) == Try::Done;
}

namespace {

QRegularExpression temporaryNamesOf(const QString& fileName) {
  return QRegularExpression(
      QStringLiteral("^%1\\.[0-9a-f]{8}\\.tmp$").arg(QRegularExpression::escape(fileName)),
      QRegularExpression::CaseInsensitiveOption);
}

std::function<void(const QString&)>& syncObserver() {
  static std::function<void(const QString&)> observer;
  return observer;
}

}  // namespace

bool isOwnTemporaryOf(const QString& temporary, const QString& file) {
  const QFileInfo temp(temporary), target(file);
  return temp.absolutePath() == target.absolutePath() &&
         temporaryNamesOf(target.fileName()).match(temp.fileName()).hasMatch();
}

std::optional<FileFailure> changedSince(const QString& path, const AsRead& asRead) {
  bool sameBytes = false;
  const FileRead now =
      asRead.missing ? readProfileFile(path) : compareProfileFile(path, asRead.bytes, &sameBytes);
  if (now.busy) return FileFailure{inUseReason(), false, false, true};
  // Not a save of the game's: what the move would have met anyway.
  if (now.kind == FileRead::Kind::Folder)
    return FileFailure{QStringLiteral("a folder is in the way")};
  if (now.kind == FileRead::Kind::Unreadable) return FileFailure{now.error, now.permissionDenied};
  const bool same = asRead.missing ? now.kind == FileRead::Kind::Missing
                                   : now.kind == FileRead::Kind::Read && sameBytes;
  if (same) return std::nullopt;
  FileFailure failure{QStringLiteral("another program changed the file since it was read")};
  failure.changed = true;
  return failure;
}

void setDataSyncObserver(std::function<void(const QString&)> observer) {
  syncObserver() = std::move(observer);
}

void dataSynced(const QString& target) {
  if (syncObserver()) syncObserver()(target);
}

void removeLeftoverTemporaryFiles(const QString& file) {
  const QFileInfo info(file);
  const QRegularExpression own = temporaryNamesOf(info.fileName());
  const QDir folder = info.absoluteDir();
  for (const QFileInfo& entry :
       folder.entryInfoList({info.fileName() + QStringLiteral(".*.tmp")},
                            QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
    if (!own.match(entry.fileName()).hasMatch() || isLinkAt(entry.filePath())) continue;
    if (removeOnce(entry.filePath()) != Try::Done) keepForLaterRemoval(entry.filePath());
  }
}

}  // namespace brakvell
