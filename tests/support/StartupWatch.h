// Watches for the main window being shown while the whole program runs in the test.
#pragma once

#include <QObject>

namespace brakvell::test {

// Counts each time a Form1 is shown, notes its tab page at that moment, and ends the
// event loop that showed it, so that runProgram() returns.
class ShownWindows : public QObject {
 public:
  ShownWindows();
  ~ShownWindows() override;

  int count() const { return count_; }
  int pageWhenShown() const { return page_; }  // -1 before the first show

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int count_ = 0;
  int page_ = -1;
};

}  // namespace brakvell::test
