// Entry point of every test program: GoogleTest on a QApplication, headless by default (on
// the test platform of tests/CMakeLists.txt), with Qt's own texts in Chinese as in the program.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "app/Language.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", BRAKVELL_TEST_PLATFORM);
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
