// The window as the equipment and gun tests drive it: on a copy of the demo game folder, or
// on an empty one whose settings file is a given small fixture.
#pragma once

#include <QByteArray>

#include <initializer_list>

#include "support/WindowTest.h"

namespace brakvell::test {

class EquipmentWindow : public ScratchWindow {
 public:
  // On a copy of the demo game folder.
  EquipmentWindow();
  // `settings` (LF line endings) is written with CRLF line endings, as the game keeps it.
  explicit EquipmentWindow(const QByteArray& settings);

  // The settings file now, with its CRLF line endings turned back to LF; a line that lost
  // its CR fails the test.
  QByteArray settings() const;
};

using EquipmentTest = WindowTest<EquipmentWindow>;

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
