// The window as every window test makes it, and the GoogleTest fixture that makes one per
// test: on a scratch game folder (a copy of the demo's, or an empty one) with its careers in
// the documents folder beside it, its message boxes recorded.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <utility>

#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "window/Form1.h"

namespace brakvell {
class ChoiceCombo;
}

namespace brakvell::test {

class ScratchWindow {
 public:
  explicit ScratchWindow(ScratchGame::Contents contents = ScratchGame::Contents::Demo);

  template <class T>
  T* control(const QString& name) const {
    return form.control<T>(name);
  }
  ChoiceCombo* combo(const QString& name) const;
  // Chooses the entry with the text `entry` (or the one at `index`) of the list `name` by
  // keyboard, as chooseText() does.
  void choose(const QString& name, const QString& entry);
  void chooseAt(const QString& name, int index);
  // Shows and activates the window, as a person finds it before touching it.
  void reach();

  // The careers root in the documents folder beside the game folder, ending with "/", and a
  // career folder in it.
  QString careersRoot() const;
  QString careerFolder(const QString& career) const { return careersRoot() + career; }

  ScratchGame game;
  RecordedMessages messages;
  Form1 form{messages};
  int replacements = 0;  // files replaced since the window was made
};

// A fresh window of kind `Window` (ScratchWindow or a folder's window built on it) for each
// test; the arguments of the constructor go to the window's.
template <class Window = ScratchWindow>
class WindowTest : public ::testing::Test {
 protected:
  template <class... Args>
  explicit WindowTest(Args&&... args) : window(std::forward<Args>(args)...) {}

  Window window;
};

}  // namespace brakvell::test
