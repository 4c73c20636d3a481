// The file access of Windows: reads through QFile, files known by their canonical path
// (letter case ignored), hidden and system files left alone, replacements written through.
#include "profile/ProfileFile.h"

#include "profile/ProfilePath.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <system_error>

namespace brakvell {

namespace {

QString systemMessage(DWORD error) {
  return QString::fromStdString(std::system_category().message(int(error)));
}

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

}  // namespace

FileRead readProfileFile(const QString& path) {
  if (auto refused = refusalAt(path)) return *std::move(refused);
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    const QFileInfo info(path);
    if (info.isDir()) return FileRead::folder();
    if (!info.isFile()) return {};
    return FileRead::unreadable(in.errorString(), in.error() == QFileDevice::OpenError);
  }
  // The file may have changed since it was looked at: it is read up to the bound alone.
  if (in.isSequential()) return FileRead::unreadable(QStringLiteral("not a plain file"), false);
  const qint64 seen = in.size();
  if (seen > kMaxProfileFileSize) return FileRead::tooLarge();
  FileRead read;
  read.bytes = in.read(seen + 1);  // the byte beyond tells a file that grew since
  if (in.error() == QFileDevice::NoError && read.bytes.size() > seen)
    read.bytes += in.read(kMaxProfileFileSize + 1 - read.bytes.size());
  if (in.error() != QFileDevice::NoError) return FileRead::unreadable(in.errorString(), false);
  if (read.bytes.size() > kMaxProfileFileSize) return FileRead::tooLarge();
  read.kind = FileRead::Kind::Read;
  read.key = profileFileKey(path);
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

// The bytes go to a temporary file of its own in the same folder, flushed to the disk, and
// only finish() moves it in place, written through. (QSaveFile's move does not wait for the
// disk.)
struct FileReplacement::Impl {
  ~Impl() {
    if (temp_) temp_->remove();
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

  std::optional<FileFailure> finish() {
    const QString from = QDir::toNativeSeparators(temp_->fileName());
    const QString to = QDir::toNativeSeparators(target_);
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                     reinterpret_cast<const wchar_t*>(to.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return failure(GetLastError());
    temp_.reset();
    return std::nullopt;
  }

  FileFailure failure(DWORD error, QString reason = {}) {
    if (reason.isEmpty()) reason = systemMessage(error);
    if (temp_) {
      temp_->close();
      temp_->remove();
      temp_.reset();
    }
    const bool denied = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    return {reason.isEmpty() ? QStringLiteral("the file could not be written") : reason,
            permissionDeniedAt(path_, denied ? EACCES : 0)};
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
  return d->finish();
}

}  // namespace brakvell
