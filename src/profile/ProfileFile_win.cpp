// The file access of Windows: reads that share everything, files known by their canonical
// path (letter case ignored), hidden and system files left alone, replacements written
// through, and whatever another program holds for a moment tried again.
#include "profile/ProfileFile.h"

#include "profile/BusyRetry.h"
#include "profile/ProfilePath.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace brakvell {

namespace {

QString systemMessage(DWORD error) {
  return QString::fromStdString(std::system_category().message(int(error)));
}

const wchar_t* wide(const QString& native) {
  return reinterpret_cast<const wchar_t*>(native.utf16());
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// True when `error` means that another program holds one of `paths` for now, not that the
// system refuses the operation. A file opened without FILE_SHARE_DELETE makes a move over it
// fail as access denied: a probe for delete access then finds a sharing violation, where a
// file that is refused gives access denied again.
bool heldByAnother(DWORD error, std::initializer_list<QString> paths) {
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return true;
  if (error != ERROR_ACCESS_DENIED) return false;
  for (const QString& path : paths) {
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE probe = CreateFileW(wide(native), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe != INVALID_HANDLE_VALUE)
      CloseHandle(probe);
    else if (GetLastError() == ERROR_SHARING_VIOLATION)
      return true;
  }
  return false;
}

bool isGone(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// What a file is, learnt through a handle that may read its attributes and nothing else:
// neither a console nor a pipe nor any other device gives up a byte to it. Nothing for a
// plain file within the bound.
std::optional<FileRead> refusalAt(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  const HANDLE probe =
      CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (probe == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    switch (error) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_INVALID_NAME:
      case ERROR_INVALID_DRIVE:
      case ERROR_BAD_NETPATH:
      case ERROR_BAD_NET_NAME:
      case ERROR_DIRECTORY:
        return FileRead{};
      default:
        return FileRead::unreadable(systemMessage(error), error == ERROR_ACCESS_DENIED);
    }
  }
  const DWORD type = GetFileType(probe);
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(probe, &info);
  const DWORD error = GetLastError();
  CloseHandle(probe);
  if (type != FILE_TYPE_DISK)
    return FileRead::unreadable(QStringLiteral("not a plain file"), false);
  if (!known) return FileRead::unreadable(systemMessage(error), false);
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileRead::folder();
  if ((qint64(info.nFileSizeHigh) << 32 | info.nFileSizeLow) > kMaxProfileFileSize)
    return FileRead::tooLarge();
  return std::nullopt;
}

// The open shares reading, writing and deletion, as Windows' own profile functions read:
// a holder that may delete the file (a scanner, a sync client) keeps no read from it. Each
// try calls `restart`, then hands the bytes to `take` chunk by chunk while it returns true.
// The result holds no bytes.
template <typename Restart, typename Take>
FileRead readInChunks(const QString& path, Restart restart, Take take) {
  if (auto refused = refusalAt(path)) return *std::move(refused);
  const QString native = QDir::toNativeSeparators(path);
  DWORD error = 0;
  const Try result = retryWhileBusy(FileOperation::Read, path, [&] {
    const HANDLE in = CreateFileW(wide(native), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (in == INVALID_HANDLE_VALUE) {
      error = GetLastError();
      return heldByAnother(error, {path}) ? Try::Busy : Try::Failed;
    }
    restart();
    error = 0;
    char chunk[64 * 1024];
    for (;;) {
      DWORD count = 0;
      if (!ReadFile(in, chunk, sizeof chunk, &count, nullptr)) {
        error = GetLastError();
        break;
      }
      if (count == 0 || !take(static_cast<const char*>(chunk), qsizetype(count))) break;
    }
    CloseHandle(in);
    if (error == 0) return Try::Done;
    return heldByAnother(error, {path}) ? Try::Busy : Try::Failed;
  });
  if (result == Try::Busy) return FileRead::held();
  if (result == Try::Failed) {
    if (isGone(error)) return {};
    const QFileInfo info(path);
    if (info.isDir()) return FileRead::folder();
    if (!info.isFile()) return {};
    return FileRead::unreadable(systemMessage(error), error == ERROR_ACCESS_DENIED);
  }
  FileRead read;
  read.kind = FileRead::Kind::Read;
  read.key = profileFileKey(path);
  return read;
}

}  // namespace

// The file may have changed since it was looked at: it is read up to the bound alone.
FileRead readProfileFile(const QString& path) {
  QByteArray bytes;
  FileRead read = readInChunks(
      path, [&] { bytes.clear(); },
      [&](const char* data, qsizetype size) {
        bytes.append(data, size);
        return bytes.size() <= kMaxProfileFileSize;
      });
  if (read.kind != FileRead::Kind::Read) return read;
  if (bytes.size() > kMaxProfileFileSize) return FileRead::tooLarge();
  read.bytes = std::move(bytes);
  return read;
}

FileRead compareProfileFile(const QString& path, QByteArrayView expected, bool* same) {
  qsizetype done = 0;
  bool differs = false;
  FileRead read = readInChunks(
      path,
      [&] {
        done = 0;
        differs = false;
      },
      [&](const char* data, qsizetype size) {
        differs = size > expected.size() - done ||
                  std::memcmp(data, expected.data() + done, size_t(size)) != 0;
        done += size;
        return !differs;
      });
  *same = read.kind == FileRead::Kind::Read && !differs && done == expected.size();
  return read;
}

QString profileFileKey(const QString& resolved) {
  const QString canonical = QFileInfo(resolved).canonicalFilePath();
  return (canonical.isEmpty() ? absoluteProfilePath(resolved) : canonical).toCaseFolded();
}

bool isPlainFileAt(const QString& resolved) {
  const QFileInfo info(resolved);
  if (!info.isFile()) return false;
  const DWORD attributes =
      GetFileAttributesW(reinterpret_cast<const wchar_t*>(info.absoluteFilePath().utf16()));
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

// GetFileAttributesW gives the attributes of the link itself, not of what it leads to.
bool isLinkAt(const QString& path) {
  const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(native.utf16()));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

QString syncFolder(const QString&) { return {}; }

Try removeFileOnce(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  if (DeleteFileW(wide(native))) return Try::Done;
  const DWORD error = GetLastError();
  if (isGone(error)) return Try::Done;
  return heldByAnother(error, {path}) ? Try::Busy : Try::Failed;
}

bool moveIntoPlace(const QString& from, const QString& to) {
  const QString source = QDir::toNativeSeparators(from), target = QDir::toNativeSeparators(to);
  return retryWhileBusy(FileOperation::Replace, to, [&] {
           if (MoveFileExW(wide(source), wide(target),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
             return Try::Done;
           return heldByAnother(GetLastError(), {from, to}) ? Try::Busy : Try::Failed;
         }) == Try::Done;
}

// A folder whose files were removed while others held them open (with FILE_SHARE_DELETE)
// is not empty until they close them.
Try removeFolderOnce(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  if (RemoveDirectoryW(wide(native))) return Try::Done;
  const DWORD error = GetLastError();
  if (isGone(error)) return Try::Done;
  if (error == ERROR_DIR_NOT_EMPTY) return Try::Busy;
  return heldByAnother(error, {path}) ? Try::Busy : Try::Failed;
}

bool inControlledFolder(const QString& path) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) return false;
  const QString absolute =
      QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
  return absolute.startsWith(QDir::cleanPath(documents) + u'/', Qt::CaseInsensitive);
}

// The bytes go to a temporary file of its own in the same folder, flushed to the disk, and
// only finish() moves it in place, written through. (QSaveFile's move does not wait for the
// disk.)
struct FileReplacement::Impl {
  ~Impl() { dropTemp(); }

  // The temporary file goes, tried again while another program holds it; one still held
  // is removed by a later replacement, or at the next start.
  void dropTemp() {
    if (!temp_) return;
    temp_->close();
    const QString name = temp_->fileName();
    temp_.reset();
    if (!removeProfileFile(name)) keepForLaterRemoval(name);
  }

  std::optional<FileFailure> prepare(const QString& path, const QByteArray& bytes) {
    path_ = path;
    if (const QString why = whyUnwritable(path); !why.isEmpty()) return FileFailure{why, false};
    const QFileInfo target = finalFile(path);
    target_ = target.absoluteFilePath();
    if (target.exists() && !target.isWritable())
      return FileFailure{QStringLiteral("the file %1 is not writable").arg(path), true};
    temp_ = std::make_unique<QFile>();
    for (int attempt = 0; attempt < 100; ++attempt) {
      temp_->setFileName(target_ +
                         QStringLiteral(".%1.tmp").arg(uint(QRandomGenerator::global()->generate()),
                                                       8, 16, QChar(u'0')));
      if (temp_->open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
      const DWORD error = GetLastError();
      if (!temp_->exists()) return failure(error, temp_->errorString());  // not a name clash
    }
    if (!temp_->isOpen()) return failure(ERROR_FILE_EXISTS);
    if (target.exists()) temp_->setPermissions(target.permissions());
    const bool written = temp_->write(bytes) == bytes.size() && temp_->flush();
    const HANDLE handle = HANDLE(_get_osfhandle(temp_->handle()));
    if (!written || !FlushFileBuffers(handle)) return failure(GetLastError());
    dataSynced(target_);
    temp_->close();
    // The file that takes the old one's place is as hidden or system as the old one was,
    // as a file rewritten in place stays.
    constexpr DWORD kKept =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const QString native = QDir::toNativeSeparators(target_);
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(native.utf16()));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKept)) {
      const QString temp = QDir::toNativeSeparators(temp_->fileName());
      if (!SetFileAttributesW(reinterpret_cast<const wchar_t*>(temp.utf16()),
                              (attributes & kKept) | FILE_ATTRIBUTE_ARCHIVE))
        return failure(GetLastError());
    }
    return std::nullopt;
  }

  // The temporary file stays between tries: a held file is never written in place.
  std::optional<FileFailure> putInPlace(const std::function<std::optional<FileFailure>()>& check) {
    const QString from = QDir::toNativeSeparators(temp_->fileName());
    const QString to = QDir::toNativeSeparators(target_);
    DWORD error = 0;
    std::optional<FileFailure> refused;
    const Try moved = retryWhileBusy(FileOperation::Replace, target_, [&] {
      if (check && (refused = check())) return Try::Failed;
      if (MoveFileExW(wide(from), wide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Try::Done;
      error = GetLastError();
      return heldByAnother(error, {target_, temp_->fileName()}) ? Try::Busy : Try::Failed;
    });
    if (moved == Try::Busy) {
      dropTemp();
      return FileFailure{inUseReason(), false, false, true};
    }
    if (refused) {
      dropTemp();
      return refused;
    }
    if (moved == Try::Failed) return failure(error);
    temp_.reset();
    return std::nullopt;
  }

  FileFailure failure(DWORD error, QString reason = {}) {
    if (reason.isEmpty()) reason = systemMessage(error);
    dropTemp();
    return {reason.isEmpty() ? QStringLiteral("the file could not be written") : reason,
            permissionDeniedAt(path_, error == ERROR_ACCESS_DENIED ? EACCES : 0)};
  }

  QString path_;
  QString target_;
  std::unique_ptr<QFile> temp_;
};

FileReplacement::FileReplacement() = default;
FileReplacement::FileReplacement(FileReplacement&&) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&&) noexcept = default;
FileReplacement::~FileReplacement() = default;

std::optional<FileFailure> FileReplacement::start(const QString& path, const QByteArray& bytes) {
  d = std::make_unique<Impl>();
  return d->prepare(path, bytes);
}

// The move is written through: the folder needs no sync of its own.
std::optional<FileFailure> FileReplacement::finish(const std::function<QString(const QString&)>&) {
  return d->putInPlace({});
}

std::optional<FileFailure> FileReplacement::syncPlacedFolder(
    const QString&, const std::function<QString(const QString&)>&) {
  return std::nullopt;
}

std::optional<FileFailure> FileReplacement::putInPlace(
    const std::function<std::optional<FileFailure>()>& check) {
  return d->putInPlace(check);
}

QString FileReplacement::temporaryPath() const {
  return d->temp_ ? d->temp_->fileName() : QString();
}
QString FileReplacement::target() const { return d->target_; }
QString FileReplacement::folder() const { return QFileInfo(d->target_).absolutePath(); }

}  // namespace brakvell
