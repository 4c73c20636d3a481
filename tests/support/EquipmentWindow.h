// A real window on a scratch game folder whose settings file is a given small fixture,
// for the equipment and gun tests.
#pragma once

#include <QByteArray>
#include <QString>

#include "app/Form1.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"

namespace brakvell::test {

class EquipmentWindow {
 public:
  // `settings` is written with CRLF line endings, as the game keeps the file.
  explicit EquipmentWindow(const QByteArray& settings);

  template <class T>
  T* control(const QString& name) const {
    return form.control<T>(name);
  }
  // The settings file now, with its line endings turned back to LF.
  QByteArray settings() const { return toLf(game.settings()); }

  ScratchGame game{ScratchGame::Contents::Empty};
  RecordedMessages messages;
  Form1 form{messages};
  int replacements = 0;  // files replaced since the window was made
};

}  // namespace brakvell::test
