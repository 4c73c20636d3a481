// Entry point of every test program: GoogleTest on a QApplication, headless by default,
// with Qt's own texts in Chinese as in the program.
#include <QApplication>

#include <gmock/gmock.h>

#include "app/QtTranslations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleMock(&argc, argv);
  QApplication app(argc, argv);
  brakvell::installChineseTranslations(app);
  return RUN_ALL_TESTS();
}
