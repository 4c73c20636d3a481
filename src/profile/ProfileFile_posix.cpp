// The file access of POSIX systems: reads by file descriptor, files known by their inode,
// replacements through QSaveFile with the data and the folder synced.
#include "profile/ProfileFile.h"

#include "profile/BusyRetry.h"
#include "profile/ProfilePath.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brakvell {

namespace {

QString inodeFileKey(quint64 device, quint64 inode) {
  // Built at every read: without arg()'s parsing of the pattern.
  return QLatin1String("inode:") + QString::number(device) + u':' + QString::number(inode);
}

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileRead unreadableFor(int error) {
  return FileRead::unreadable(errorText(error), error == EACCES || error == EPERM);
}

// What a file's status refuses before a byte is read, or nothing.
std::optional<FileRead> refusal(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return FileRead::folder();
  // Anything else that is not a plain file is never read, nor replaced.
  if (!S_ISREG(info.st_mode))
    return FileRead::unreadable(QStringLiteral("not a plain file"), false);
  if (info.st_size > kMaxProfileFileSize) return FileRead::tooLarge();
  return std::nullopt;
}

// A status call, the open, one more status call, the reads and a close. The first status
// keeps a FIFO or a device from being opened at all: the open alone can block, or act on
// the device. The second, of what was opened, gives the size and the identity that would
// otherwise cost another look-up of the path.
FileRead readOnce(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat info;
  if (::stat(name.constData(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {};
    return unreadableFor(error);  // a folder on the way that cannot be searched
  }
  if (auto refused = refusal(info)) return *std::move(refused);
  // Without blocking, should a FIFO have taken the file's place since.
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {};
    return unreadableFor(error);
  }
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return FileRead::unreadable(errorText(error), false);
  }
  if (auto refused = refusal(info)) {
    ::close(fd);
    return *std::move(refused);
  }
  FileRead read;
  // Read to the end, which may lie beyond the size just seen, but not beyond the bound.
  read.bytes.resize(qsizetype(info.st_size) + 1);
  qsizetype size = 0;
  for (;;) {
    if (size == read.bytes.size()) {  // the file grew
      if (size > kMaxProfileFileSize) {
        ::close(fd);
        return FileRead::tooLarge();
      }
      read.bytes.resize(qMin(2 * size, qsizetype(kMaxProfileFileSize) + 1));
    }
    const ssize_t got = ::read(fd, read.bytes.data() + size, size_t(read.bytes.size() - size));
    if (got > 0) {
      size += got;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      return FileRead::unreadable(errorText(error), false);
    }
    break;
  }
  ::close(fd);
  read.bytes.resize(size);
  read.kind = FileRead::Kind::Read;
  read.key = inodeFileKey(quint64(info.st_dev), quint64(info.st_ino));
  return read;
}

}  // namespace

// No other program keeps a file from being read here; the retry serves the test seam.
FileRead readProfileFile(const QString& path) {
  FileRead read;
  const Try got = retryWhileBusy(FileOperation::Read, path, [&] {
    read = readOnce(path);
    return Try::Done;
  });
  return got == Try::Busy ? FileRead::held() : read;
}

QString profileFileKey(const QString& resolved) {
  // An existing file is known by its device and inode, whatever the path and its links:
  // one stat, where a canonical path costs a look-up per folder.
  struct stat info;
  if (::stat(QFile::encodeName(resolved).constData(), &info) == 0)
    return inodeFileKey(quint64(info.st_dev), quint64(info.st_ino));
  return absoluteProfilePath(resolved);
}

bool isPlainFileAt(const QString& resolved) { return QFileInfo(resolved).isFile(); }

bool isLinkAt(const QString& path) {
  struct stat info;
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

Try removeFileOnce(const QString& path) {
  if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT) return Try::Done;
  return Try::Failed;
}

Try removeFolderOnce(const QString& path) {
  if (::rmdir(QFile::encodeName(path).constData()) == 0 || errno == ENOENT) return Try::Done;
  return Try::Failed;
}

bool inControlledFolder(const QString&) { return false; }

QString syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    if (::fsync(fd) != 0) error = errno;
    ::close(fd);
  }
  if (error == 0) return {};
  return QStringLiteral("the folder %1 could not be synced to disk: %2")
      .arg(folder, errorText(error));
}

// The bytes go to QSaveFile's temporary file, synced to the disk; finish() puts them in
// place, atomically, and syncs the folder, so that the new name survives a power loss too.
struct FileReplacement::Impl {
  std::optional<FileFailure> prepare(const QString& path, const QByteArray& bytes) {
    path_ = path;
    if (const QString why = whyUnwritable(path); !why.isEmpty()) return FileFailure{why, false};
    folder_ = finalFile(path).absolutePath();
    out_ = std::make_unique<QSaveFile>(path);
    errno = 0;
    // Small files stay in QSaveFile's buffer, whose failure (a full disk) commit() would
    // not report: flush them here. commit() syncs too, but ignores a failed sync.
    if (!out_->open(QIODevice::WriteOnly)) return failure();
    if (auto why = keepOwner(finalFile(path).absoluteFilePath())) return failure(*why);
    if (out_->write(bytes) != bytes.size() || !out_->flush()) return failure();
    if (::fdatasync(out_->handle()) != 0) {
      const int savedErrno = errno;
      return failure(
          QStringLiteral("the file could not be synced to disk: %1").arg(errorText(savedErrno)));
    }
    return std::nullopt;
  }

  // The new file gets the owner and group of the one it replaces (QSaveFile copies only
  // the permission bits): a file edited by root, run with sudo, stays the player's, and the
  // game, run as the player, can still save it. A user who may not give a file away keeps
  // at least its group where allowed; that is no failure. Root failing to is one.
  std::optional<QString> keepOwner(const QString& replaced) {
    struct stat old;
    if (::stat(QFile::encodeName(replaced).constData(), &old) != 0) return std::nullopt;  // new
    struct stat made;
    const int fd = out_->handle();
    if (::fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid)
      return std::nullopt;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return std::nullopt;
    const int savedErrno = errno;
    if (::geteuid() != 0) {
      [[maybe_unused]] const int groupKept = ::fchown(fd, uid_t(-1), old.st_gid);
      return std::nullopt;
    }
    errno = savedErrno;
    return QStringLiteral("the file's owner could not be kept: %1").arg(errorText(savedErrno));
  }

  std::optional<FileFailure> finish(const std::function<QString(const QString&)>& syncFolder) {
    errno = 0;
    bool committed = false;
    const Try moved = retryWhileBusy(FileOperation::Replace, path_, [&] {
      committed = out_->commit();
      return committed ? Try::Done : Try::Failed;
    });
    if (moved == Try::Busy) {
      out_->cancelWriting();
      return FileFailure{inUseReason(), false, false, true};
    }
    if (!committed) return failure();
    if (const QString why = syncFolder(folder_); !why.isEmpty())
      return FileFailure{why, false, true};
    return std::nullopt;
  }

  FileFailure failure(QString reason = {}) {
    const int savedErrno = errno;
    if (reason.isEmpty()) reason = out_->errorString();
    out_->cancelWriting();
    return {reason.isEmpty() ? QStringLiteral("the file could not be written") : reason,
            permissionDeniedAt(path_, savedErrno)};
  }

  QString path_;
  QString folder_;
  std::unique_ptr<QSaveFile> out_;
};

FileReplacement::FileReplacement() = default;
FileReplacement::FileReplacement(FileReplacement&&) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&&) noexcept = default;
FileReplacement::~FileReplacement() = default;

std::optional<FileFailure> FileReplacement::start(const QString& path, const QByteArray& bytes) {
  d = std::make_unique<Impl>();
  return d->prepare(path, bytes);
}

std::optional<FileFailure> FileReplacement::finish(
    const std::function<QString(const QString&)>& syncFolder) {
  return d->finish(syncFolder);
}

}  // namespace brakvell
