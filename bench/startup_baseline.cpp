// The start-up benchmark's floor: a window of the editor's size that shows one line of
// Chinese text, ended as soon as it has painted. The text makes Qt find and load a font with
// Chinese glyphs, which any window of this program must do.
#include <QApplication>
#include <QLabel>

#include "startup_shown.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("潜艇鱼雷配置修改器"));
  window.setFixedSize(505, 352);
  EndWhenShown end;
  window.show();
  return app.exec();
}
