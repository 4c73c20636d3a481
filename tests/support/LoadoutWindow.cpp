#include "support/LoadoutWindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "profile/ProfileStore.h"

namespace brakvell::test {

LoadoutWindow::LoadoutWindow(ScratchGame::Contents contents) : ScratchWindow(contents) {}

void LoadoutWindow::choosePeriod(const QString& className, int period) {
  choose(QStringLiteral("Combo1"), className);
  chooseAt(QStringLiteral("Combo2"), period);
}

QStringList entries(const ChoiceCombo* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

QByteArray writtenOneByOne(const QByteArray& original, const std::vector<KeyWrite>& writes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("basic.cfg"));
  writeBytes(path, original);
  ProfileStore store;
  for (const KeyWrite& write : writes)
    EXPECT_TRUE(store.writeValue(write.section, write.key, write.value, path));
  return readBytes(path);
}

QString storedValue(const QString& section, const QString& key) {
  return ProfileStore().readValue(section, key, QStringLiteral("data/cfg/basic.cfg"));
}

}  // namespace brakvell::test
