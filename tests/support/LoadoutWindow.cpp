#include "support/LoadoutWindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "profile/ProfileStore.h"
#include "support/UserInput.h"

namespace brakvell::test {

LoadoutWindow::LoadoutWindow(ScratchGame::Contents contents) : game(contents), form(messages) {
  form.context().profile().setReplaceObserver([this](const QString&) { ++replacements; });
}

ChoiceCombo* LoadoutWindow::combo(const QString& name) const {
  return form.control<ChoiceCombo>(name);
}

void LoadoutWindow::choose(const QString& name, const QString& entry) {
  ChoiceCombo* list = combo(name);
  const int index = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ASSERT_GE(index, 0) << name.toStdString() << " has no entry " << entry.toStdString();
  chooseAt(name, index);
}

void LoadoutWindow::chooseAt(const QString& name, int index) {
  chooseByKeyboard(combo(name), index);
}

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
