#include "support/EquipmentWindow.h"

#include <gtest/gtest.h>

namespace brakvell::test {

EquipmentWindow::EquipmentWindow() : ScratchWindow(ScratchGame::Contents::Demo) {}

EquipmentWindow::EquipmentWindow(const QByteArray& settings)
    : ScratchWindow(ScratchGame::Contents::Empty) {
  game.setSettings(toCrlf(settings));
}

QByteArray EquipmentWindow::settings() const {
  const QByteArray crlf = game.settings();
  const QByteArray lf = toLf(crlf);
  EXPECT_EQ(toCrlf(lf), crlf) << "a line of the settings file lost its CRLF ending";
  return lf;
}

QByteArray withLines(QByteArray lf, std::initializer_list<LineChange> changes) {
  for (const LineChange& change : changes) {
    const qsizetype header = lf.indexOf("\n[" + change.section + "]\n");
    const qsizetype line = lf.indexOf("\n" + change.from + "\n", header);
    const qsizetype nextHeader = lf.indexOf("\n[", header + 1);
    if (header < 0 || line < 0 || (nextHeader >= 0 && line >= nextHeader)) {
      ADD_FAILURE() << "no line " << change.from.toStdString() << " in ["
                    << change.section.toStdString() << "]";
      continue;
    }
    lf.replace(line + 1, change.from.size(), change.to);
  }
  return lf;
}

}  // namespace brakvell::test
