#include "profile/ProfileFile.h"

#include "profile/ProfilePath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#endif

namespace brakvell {

namespace {

FileRead ofKind(FileRead::Kind kind) {
  FileRead read;
  read.kind = kind;
  return read;
}

FileRead unreadable(const QString& error, bool permissionDenied) {
  FileRead read;
  read.kind = FileRead::Kind::Unreadable;
  read.error = QStringLiteral("the file cannot be read: %1").arg(error);
  read.permissionDenied = permissionDenied;
  return read;
}

}  // namespace

#ifdef Q_OS_WIN

FileRead readProfileFile(const QString& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    const QFileInfo info(path);
    if (info.isDir()) return ofKind(FileRead::Kind::Folder);
    if (!info.isFile()) return {};
    return unreadable(in.errorString(), in.error() == QFileDevice::OpenError);
  }
  FileRead read;
  read.bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) return unreadable(in.errorString(), false);
  read.kind = FileRead::Kind::Read;
  read.key = profileFileKey(path);
  return read;
}

#else

// Open, one status call, the reads and a close: the status gives the size, and the identity
// that would otherwise cost another look-up of the path.
FileRead readProfileFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {};
    struct stat info;
    if (::stat(name.constData(), &info) != 0) return {};
    if (S_ISDIR(info.st_mode)) return ofKind(FileRead::Kind::Folder);
    if (!S_ISREG(info.st_mode)) return unreadable(QStringLiteral("not a plain file"), false);
    return unreadable(QString::fromLocal8Bit(std::strerror(error)),
                      error == EACCES || error == EPERM);
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return unreadable(QString::fromLocal8Bit(std::strerror(error)), false);
  }
  if (!S_ISREG(info.st_mode)) {
    const bool folder = S_ISDIR(info.st_mode);
    ::close(fd);
    if (folder) return ofKind(FileRead::Kind::Folder);
    // Anything else that is not a plain file is never read, nor replaced.
    return unreadable(QStringLiteral("not a plain file"), false);
  }
  FileRead read;
  // Read to the end, which may lie beyond the size just seen.
  read.bytes.resize(qsizetype(info.st_size) + 1);
  qsizetype size = 0;
  for (;;) {
    if (size == read.bytes.size()) read.bytes.resize(2 * size);  // the file grew
    const ssize_t got = ::read(fd, read.bytes.data() + size, size_t(read.bytes.size() - size));
    if (got > 0) {
      size += got;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      return unreadable(QString::fromLocal8Bit(std::strerror(error)), false);
    }
    break;
  }
  ::close(fd);
  read.bytes.resize(size);
  read.kind = FileRead::Kind::Read;
  read.key = inodeFileKey(quint64(info.st_dev), quint64(info.st_ino));
  return read;
}

#endif

#ifdef Q_OS_WIN

QString syncFolder(const QString&) { return {}; }

#else

QString syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    if (::fsync(fd) != 0) error = errno;
    ::close(fd);
  }
  if (error == 0) return {};
  return QStringLiteral("the folder %1 could not be synced to disk: %2")
      .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
}

#endif

}  // namespace brakvell
