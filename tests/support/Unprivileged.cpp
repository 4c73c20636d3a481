#include "support/Unprivileged.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <cerrno>

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace brakvell::test {

#ifdef Q_OS_WIN
// A read-only attribute binds every user, administrators included: the body runs here.
int runUnprivileged(const std::function<int()>& body) { return body() & 0xFF; }

void shareWithOthers(const QString&) {}

#else

namespace {
constexpr uid_t kNobody = 65534;
constexpr int kDropFailed = 255;

void addMode(const QString& path, mode_t bits) {
  struct stat info;
  const QByteArray native = QFile::encodeName(path);
  if (::lstat(native.constData(), &info) == 0 && !S_ISLNK(info.st_mode))
    ::chmod(native.constData(), info.st_mode | bits);
}
}  // namespace

int runUnprivileged(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The copy has none of the parent's threads: painting would wait for them for ever.
    for (QWidget* window : QApplication::topLevelWidgets()) window->setUpdatesEnabled(false);
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kDropFailed);
    ::_exit(body() & 0xFF);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) == kDropFailed) return -1;
  return WEXITSTATUS(status);
}

void shareWithOthers(const QString& folder) {
  const QString absolute = QFileInfo(folder).absoluteFilePath();
  for (QString up = QFileInfo(absolute).path(); up != QFileInfo(up).path();
       up = QFileInfo(up).path())
    addMode(up, S_IXOTH);
  addMode(absolute, S_IRWXU | S_IRWXG | S_IRWXO);
  QDirIterator it(absolute, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    addMode(path, it.fileInfo().isDir()
                      ? mode_t(S_IRWXU | S_IRWXG | S_IRWXO)
                      : mode_t(S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH));
  }
}

#endif

}  // namespace brakvell::test
