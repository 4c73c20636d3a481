// Entry point of every test program: GoogleTest on a QApplication, headless by default (on
// the test platform of tests/CMakeLists.txt), with Qt's own texts in Chinese as in the program.
#include <QApplication>

#include <gmock/gmock.h>

#include "app/QtTranslations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", BRAKVELL_TEST_PLATFORM);
  ::testing::InitGoogleMock(&argc, argv);
  QApplication app(argc, argv);
  brakvell::installChineseTranslations(app);
  return RUN_ALL_TESTS();
}
