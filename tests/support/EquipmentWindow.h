// A real window on a scratch game folder, for the equipment and gun tests: on a copy of the
// demo game folder, or on an empty one whose settings file is a given small fixture.
#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "window/Form1.h"

namespace brakvell::test {

class EquipmentWindow {
 public:
  // On a copy of the demo game folder.
  EquipmentWindow();
  // `settings` (LF line endings) is written with CRLF line endings, as the game keeps it.
  explicit EquipmentWindow(const QByteArray& settings);

  template <class T>
  T* control(const QString& name) const {
    return form.control<T>(name);
  }
  // The settings file now, with its CRLF line endings turned back to LF; a line that lost
  // its CR fails the test.
  QByteArray settings() const;

  ScratchGame game;
  RecordedMessages messages;
  Form1 form{messages};
  int replacements = 0;  // files replaced since the window was made
};

// One line of a section: `from` (without its line ending) becomes `to`.
struct LineChange {
  QByteArray section;
  QByteArray from;
  QByteArray to;
};
// `lf` (LF line endings) with each change made to the first line equal to `from` after the
// section's header; a line that is not there fails the test.
QByteArray withLines(QByteArray lf, std::initializer_list<LineChange> changes);

}  // namespace brakvell::test
