#include "profile/ProfileFile.h"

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

}  // namespace brakvell
