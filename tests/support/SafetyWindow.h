// The whole program on a scratch copy of the demo game folder and its careers, and the
// tools of the fault tests: a copy of the test process that runs as an ordinary user,
// a lowered file-size limit, snapshots of every file, and pasting into a text box.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include <functional>
#include <vector>

#include "support/CareerFixtures.h"
#include "support/ExpectedMessages.h"
#include "support/WindowTest.h"

namespace brakvell::test {

// The window on the demo game folder with its documents folder beside it, started up as
// the program starts (careers scanned, fatigue state read, settings backup made).
class SafetyWindow : public ScratchWindow {
 public:
  SafetyWindow();

  // The folder that holds the game folder and the documents folder.
  QString scratch() const;

  ScratchHome home;
};

using SafetyTest = WindowTest<SafetyWindow>;

// Every file and folder below `root`, by relative path: the bytes of a file, "<folder>"
// for a folder.
using FileTree = QMap<QString, QByteArray>;
FileTree filesBelow(const QString& root);
// Empty when the trees are equal; otherwise one line per path that differs.
QString differences(const FileTree& expected, const FileTree& actual);

#ifndef Q_OS_WIN
// A copy of the process and a file-size limit have no counterpart on Windows.
// What a copy of the test process did in runUnprivilegedCopy().
struct ChildRun {
  int result = -1;             // the body's result; -1 when the copy did not finish
  bool inputFailed = false;    // an assertion failed in the copy (it printed the failure)
  std::vector<Message> shown;  // the messages the body handed back
};

// Runs `body` in a copy of this process as an ordinary user (runUnprivileged). The body
// hands back the messages it saw through `shown` and returns 0 to 254. The copy paints
// nothing: it has none of the painting threads of this process and would wait for them
// for ever; show and activate every window it uses before (ScratchWindow::reach()).
ChildRun runUnprivilegedCopy(const std::function<int(std::vector<Message>& shown)>& body);

// A full disk while it lives: files cannot grow beyond `bytes` (SIGXFSZ ignored, so a
// write past the limit fails with EFBIG instead of ending the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

#endif

// Selects all text of `box` and pastes `text` over it from the clipboard (Ctrl+V).
void pasteText(QWidget* box, const QString& text);
// Selects all text of `box` and lets an input method commit `text`, as Chinese is typed.
void commitText(QWidget* box, const QString& text);

}  // namespace brakvell::test
