// The documents folder on POSIX systems, where the game runs under Wine or Proton: the one of
// the prefix the game keeps its careers in, else the platform's own.
#include "career/DocumentsFolder.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

namespace brakvell {

namespace {

QString currentUserName() {
  if (const passwd* entry = getpwuid(geteuid())) return QString::fromLocal8Bit(entry->pw_name);
  return qEnvironmentVariable("USER");
}

class WineAwareDocumentsFolder : public DocumentsFolder {
 public:
  QString path() const override {
    const WineSetting setting{QDir::currentPath(), qEnvironmentVariable("PWD"), currentUserName(),
                              qEnvironmentVariable("WINEPREFIX")};
    prefixes_.clear();
    const QString wine = wineDocumentsFolder(setting, &prefixes_);
    return wine.isEmpty() ? standardDocumentsFolder() : wine;
  }
  QStringList prefixesLookedIn() const override { return prefixes_; }

 private:
  mutable QStringList prefixes_;
};

}  // namespace

std::unique_ptr<DocumentsFolder> systemDocumentsFolder() {
  return std::make_unique<WineAwareDocumentsFolder>();
}

}  // namespace brakvell
