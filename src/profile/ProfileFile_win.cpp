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

FileRead readProfileFile(const QString& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    const QFileInfo info(path);
    if (info.isDir()) return FileRead::folder();
    if (!info.isFile()) return {};
    return FileRead::unreadable(in.errorString(), in.error() == QFileDevice::OpenError);
  }
  FileRead read;
  read.bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) return FileRead::unreadable(in.errorString(), false);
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
    if (reason.isEmpty())
      reason = QString::fromStdString(std::system_category().message(int(error)));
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

std::optional<FileFailure> FileReplacement::prepare(const QString& path, const QByteArray& bytes) {
  d = std::make_unique<Impl>();
  return d->prepare(path, bytes);
}

// The move is written through: the folder needs no sync of its own.
std::optional<FileFailure> FileReplacement::finish(const std::function<QString(const QString&)>&) {
  return d->finish();
}

}  // namespace brakvell
