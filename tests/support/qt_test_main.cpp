// Entry point of every test program: GoogleTest on a QApplication, headless by default (on
// the test platform of tests/CMakeLists.txt), with Qt's own texts in Chinese as in the program.
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "app/Language.h"

namespace {

// The tester's own folders are never a test's: on Linux a HOME of this run's own and no
// variable naming a folder of the tester's (the documents folder, a Wine prefix). The Windows
// tests get theirs from scripts/windows, with the Wine prefix whose WINEPREFIX they read.
#ifdef Q_OS_WIN
void leaveTheTestersFolders(const QString&) {}
#else
void leaveTheTestersFolders(const QString& home) {
  qputenv("HOME", QFile::encodeName(home));
  for (const char* name :
       {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "WINEPREFIX"})
    qunsetenv(name);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", BRAKVELL_TEST_PLATFORM);
  const QTemporaryDir home;
  if (!home.isValid()) return 1;
  leaveTheTestersFolders(home.path());
  ::testing::InitGoogleMock(&argc, argv);
  QApplication app(argc, argv);
  // Embedded by the build: a test run without them would test another program.
  if (!brakvell::setLanguage(brakvell::Language::Chinese)) return 1;
  // The user's settings (the program's last game folder) in a scratch folder, as a file on
  // every platform: a test never writes the tester's own, nor the program's registry key.
  const QTemporaryDir settings;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, settings.path());
  return RUN_ALL_TESTS();
}
