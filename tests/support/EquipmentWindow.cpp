#include "support/EquipmentWindow.h"

namespace brakvell::test {

EquipmentWindow::EquipmentWindow(const QByteArray& settings) {
  game.setSettings(toCrlf(settings));
  form.profile().setReplaceObserver([this](const QString&) { ++replacements; });
}

}  // namespace brakvell::test
