// The window on a scratch game folder, as the loadout editor's tests drive it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "window/Form1.h"

namespace brakvell {
class ChoiceCombo;
}

namespace brakvell::test {

class LoadoutWindow {
 public:
  explicit LoadoutWindow(ScratchGame::Contents contents = ScratchGame::Contents::Empty);

  ChoiceCombo* combo(const QString& name) const;
  LoadoutEditor& loadout() { return form.loadout(); }
  // Opens the list of `name` and chooses the entry `entry` (or the one at `index`), as a
  // person does.
  void choose(const QString& name, const QString& entry);
  void chooseAt(const QString& name, int index);
  // Choose the class, then the period at `period`.
  void choosePeriod(const QString& className, int period);

  ScratchGame game;
  RecordedMessages messages;
  Form1 form;
  int replacements = 0;  // of the settings file, since construction
};

QStringList entries(const ChoiceCombo* combo);

// One write of a key in a class section of the settings file.
struct KeyWrite {
  QString section;
  QString key;
  QString value;
};

// The bytes `original` becomes when each write is made on its own, one after the other.
QByteArray writtenOneByOne(const QByteArray& original, const std::vector<KeyWrite>& writes);

// The value of a key as a fresh read of the scratch game's settings file sees it.
QString storedValue(const QString& section, const QString& key);

}  // namespace brakvell::test
