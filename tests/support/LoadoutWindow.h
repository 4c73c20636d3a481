// The window as the loadout editor's tests drive it: on an empty scratch game folder unless
// told otherwise, its class and period chosen as a person chooses them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "support/WindowTest.h"

namespace brakvell {
class ChoiceCombo;
}

namespace brakvell::test {

class LoadoutWindow : public ScratchWindow {
 public:
  explicit LoadoutWindow(ScratchGame::Contents contents = ScratchGame::Contents::Empty);

  LoadoutEditor& loadout() { return form.loadout(); }
  // Choose the class, then the period at `period`.
  void choosePeriod(const QString& className, int period);
};

using LoadoutTest = WindowTest<LoadoutWindow>;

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
