// The file access of POSIX systems: reads by file descriptor, files known by their inode,
// replacements through a temporary file with the data and the folder synced.
#include "profile/ProfileFile.h"

#include "profile/BusyRetry.h"
#include "profile/ProfilePath.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <utility>

namespace brakvell {

namespace {

QString inodeFileKey(quint64 device, quint64 inode) {
  // Built at every read: in one buffer, made into text at once.
  char key[48] = "inode:";  // 20 digits at most for each number
  char* end = std::to_chars(key + 6, key + 26, device).ptr;
  *end = ':';
  end = std::to_chars(end + 1, key + sizeof key, inode).ptr;
  return QString::fromLatin1(key, end - key);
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

// A file opened for reading after the looks that refuse it, or what refused it.
struct Opened {
  int fd = -1;
  struct stat info {};
  std::optional<FileRead> refused;
};

// A status call, the open and one more status call. The first status keeps a FIFO or a
// device from being opened at all: the open alone can block, or act on the device. The
// second, of what was opened, gives the size and the identity that would otherwise cost
// another look-up of the path.
Opened openForReading(const QByteArray& name) {
  Opened out;
  if (::stat(name.constData(), &out.info) != 0) {
    const int error = errno;
    // Nothing there; otherwise a folder on the way that cannot be searched.
    out.refused = error == ENOENT || error == ENOTDIR ? FileRead{} : unreadableFor(error);
    return out;
  }
  if ((out.refused = refusal(out.info))) return out;
  // Without blocking, should a FIFO have taken the file's place since.
  out.fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (out.fd < 0) {
    const int error = errno;
    out.refused = error == ENOENT || error == ENOTDIR ? FileRead{} : unreadableFor(error);
    return out;
  }
  if (::fstat(out.fd, &out.info) != 0)
    out.refused = FileRead::unreadable(errorText(errno), false);
  else
    out.refused = refusal(out.info);
  if (out.refused) ::close(std::exchange(out.fd, -1));
  return out;
}

// One read into `to`, tried again when a signal interrupts it: the count, or -1 with errno.
ssize_t readSome(int fd, char* to, size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, to, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// The open, the reads and a close.
FileRead readOnce(const QString& path) {
  Opened file = openForReading(QFile::encodeName(path));
  if (file.refused) return *std::move(file.refused);
  FileRead read;
  // Read to the end, which may lie beyond the size just seen, but not beyond the bound.
  read.bytes.resize(qsizetype(file.info.st_size) + 1);
  qsizetype size = 0;
  for (;;) {
    if (size == read.bytes.size()) {  // the file grew
      if (size > kMaxProfileFileSize) {
        ::close(file.fd);
        return FileRead::tooLarge();
      }
      read.bytes.resize(qMin(2 * size, qsizetype(kMaxProfileFileSize) + 1));
    }
    const ssize_t got =
        readSome(file.fd, read.bytes.data() + size, size_t(read.bytes.size() - size));
    if (got > 0) {
      size += got;
      continue;
    }
    if (got < 0) {
      const int error = errno;
      ::close(file.fd);
      return FileRead::unreadable(errorText(error), false);
    }
    break;
  }
  ::close(file.fd);
  read.bytes.resize(size);
  read.kind = FileRead::Kind::Read;
  read.key = inodeFileKey(quint64(file.info.st_dev), quint64(file.info.st_ino));
  return read;
}

// readOnce() with the bytes compared with `expected` as they come, up to the first that
// differs, instead of kept: `same` when they are `expected`.
FileRead compareOnce(const QString& path, QByteArrayView expected, bool& same) {
  same = false;
  Opened file = openForReading(QFile::encodeName(path));
  if (file.refused) return *std::move(file.refused);
  FileRead read;
  read.kind = FileRead::Kind::Read;
  read.key = inodeFileKey(quint64(file.info.st_dev), quint64(file.info.st_ino));
  // Another size is another file; one past the end tells a file that grew.
  if (qsizetype(file.info.st_size) == expected.size()) {
    char chunk[64 * 1024];
    qsizetype done = 0;
    for (;;) {
      const ssize_t got = readSome(file.fd, chunk, sizeof chunk);
      if (got < 0) {
        const int error = errno;
        ::close(file.fd);
        return FileRead::unreadable(errorText(error), false);
      }
      if (got == 0) {
        same = done == expected.size();
        break;
      }
      if (got > expected.size() - done ||
          std::memcmp(chunk, expected.data() + done, size_t(got)) != 0)
        break;
      done += got;
    }
  }
  ::close(file.fd);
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

FileRead compareProfileFile(const QString& path, QByteArrayView expected, bool* same) {
  FileRead read;
  const Try got = retryWhileBusy(FileOperation::Read, path, [&] {
    read = compareOnce(path, expected, *same);
    return Try::Done;
  });
  if (got != Try::Busy) return read;
  *same = false;
  return FileRead::held();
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

bool moveIntoPlace(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
  return retryWhileBusy(FileOperation::Replace, to, [&] {
           return ::rename(source.constData(), target.constData()) == 0 ? Try::Done : Try::Failed;
         }) == Try::Done;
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

// The bytes go to a temporary file of the program's own beside the file (as
// removeLeftoverTemporaryFiles() names them), synced to the disk once; putInPlace() moves it
// in place, atomically, and finish() syncs the folder, so that the new name survives a power
// loss too. (QSaveFile would sync the file a second time, and ignore a failed sync.)
struct FileReplacement::Impl {
  ~Impl() { dropTemp(); }

  void dropTemp() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.isEmpty()) ::unlink(QFile::encodeName(temp_).constData());
    temp_.clear();
  }

  std::optional<FileFailure> prepare(const QString& path, const QByteArray& bytes) {
    path_ = path;
    if (const QString why = whyUnwritable(path); !why.isEmpty()) return FileFailure{why, false};
    const QFileInfo final = finalFile(path);
    target_ = final.absoluteFilePath();
    folder_ = final.absolutePath();
    struct stat old;
    const QByteArray targetName = QFile::encodeName(target_);
    const bool replaces = ::stat(targetName.constData(), &old) == 0;
    // A read-only file stays so, as a write in place would leave it.
    if (replaces && ::access(targetName.constData(), W_OK) != 0)
      return failure(QStringLiteral("the file %1 is not writable").arg(path));
    // Until it has the old file's permissions, no one else may open it; a new file gets what
    // the umask leaves, as any new file does.
    const mode_t mode = replaces ? 0600 : 0666;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      const QString name =
          target_ + QStringLiteral(".%1.tmp").arg(uint(QRandomGenerator::global()->generate()), 8,
                                                  16, QChar(u'0'));
      fd_ = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                   mode);
      if (fd_ >= 0)
        temp_ = name;
      else if (errno != EEXIST)
        return failure();
    }
    if (fd_ < 0) return failure();
    if (replaces) {
      if (auto why = keepOwner(old)) return failure(*why);
      if (::fchmod(fd_, old.st_mode & 07777) != 0) return failure();
    }
    for (qsizetype done = 0; done < bytes.size();) {
      const ssize_t wrote = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return failure();
      done += wrote;
    }
    if (::fdatasync(fd_) != 0) {
      const int savedErrno = errno;
      return failure(
          QStringLiteral("the file could not be synced to disk: %1").arg(errorText(savedErrno)));
    }
    dataSynced(target_);
    if (::close(std::exchange(fd_, -1)) != 0) return failure();
    return std::nullopt;
  }

  // The new file gets the owner and group of the one it replaces: a file edited by root, run
  // with sudo, stays the player's, and the game, run as the player, can still save it. A user
  // who may not give a file away keeps at least its group where allowed; that is no failure.
  // Root failing to is one.
  std::optional<QString> keepOwner(const struct stat& old) {
    struct stat made;
    if (::fstat(fd_, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid)
      return std::nullopt;
    if (::fchown(fd_, old.st_uid, old.st_gid) == 0) return std::nullopt;
    const int savedErrno = errno;
    if (::geteuid() != 0) {
      [[maybe_unused]] const int groupKept = ::fchown(fd_, uid_t(-1), old.st_gid);
      return std::nullopt;
    }
    errno = savedErrno;
    return QStringLiteral("the file's owner could not be kept: %1").arg(errorText(savedErrno));
  }

  std::optional<FileFailure> putInPlace(const std::function<std::optional<FileFailure>()>& check) {
    std::optional<FileFailure> refused;
    int error = 0;
    const Try moved = retryWhileBusy(FileOperation::Replace, path_, [&] {
      if (check && (refused = check())) return Try::Failed;
      if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(target_).constData()) ==
          0)
        return Try::Done;
      error = errno;
      return Try::Failed;
    });
    if (moved == Try::Busy) {
      dropTemp();
      return FileFailure{inUseReason(), false, false, true};
    }
    if (refused) {
      dropTemp();
      return refused;
    }
    if (moved == Try::Failed) {
      errno = error;
      return failure();
    }
    temp_.clear();
    return std::nullopt;
  }

  FileFailure failure(QString reason = {}) {
    const int savedErrno = errno;
    if (reason.isEmpty() && savedErrno != 0) reason = errorText(savedErrno);
    dropTemp();
    return {reason.isEmpty() ? QStringLiteral("the file could not be written") : reason,
            permissionDeniedAt(path_, savedErrno)};
  }

  QString path_;
  QString target_;
  QString folder_;
  QString temp_;
  int fd_ = -1;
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
  if (auto failure = putInPlace()) return failure;
  return syncPlacedFolder(d->folder_, syncFolder);
}

std::optional<FileFailure> FileReplacement::syncPlacedFolder(
    const QString& folder, const std::function<QString(const QString&)>& syncFolder) {
  if (const QString why = syncFolder(folder); !why.isEmpty()) return FileFailure{why, false, true};
  return std::nullopt;
}

std::optional<FileFailure> FileReplacement::putInPlace(
    const std::function<std::optional<FileFailure>()>& check) {
  return d->putInPlace(check);
}

QString FileReplacement::temporaryPath() const { return d->temp_; }
QString FileReplacement::target() const { return d->target_; }
QString FileReplacement::folder() const { return d->folder_; }

}  // namespace brakvell
