#include "support/OwnSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "app/ProgramSettings.h"

namespace brakvell::test {

namespace {

// Whatever is at `path`: a file, a FIFO, a folder.
void removeAt(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir() && !info.isSymLink())
    QDir(path).removeRecursively();
  else
    QFile::remove(path);
}

}  // namespace

OwnSettings::OwnSettings()
    : organization_(QCoreApplication::organizationName()),
      application_(QCoreApplication::applicationName()) {
  QCoreApplication::setOrganizationName(QStringLiteral("BRAKVELL"));
  QCoreApplication::setApplicationName(QStringLiteral("brakvell"));
  file_ = QSettings().fileName();
  const QFileInfo file(file_);
  organizationFile_ = file.path() + u'.' + file.suffix();
  QSettings().clear();
  ProgramSettings::lookAgain();
}

OwnSettings::~OwnSettings() {
  removeAt(file_);
  removeAt(organizationFile_);
  const QString folder = QFileInfo(file_).path();
  if (!QFileInfo(folder).isDir()) QFile::remove(folder);  // a file in the folder's place
  ProgramSettings::lookAgain();
  QSettings().clear();
  QCoreApplication::setOrganizationName(organization_);
  QCoreApplication::setApplicationName(application_);
}

QString OwnSettings::inMessages() const { return QDir::toNativeSeparators(file_); }

}  // namespace brakvell::test
