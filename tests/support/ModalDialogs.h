// The program's own modal dialogs, driven as a person does: once the dialog of a name is
// open, a function gets it (and then it is closed, whatever the function did).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QObject;
class QWidget;

namespace brakvell::test {

// While it lives, the first dialog named `name` that opens modally is handed to `act`; a
// dialog still open after it is rejected.
class WhenDialogOpens {
 public:
  WhenDialogOpens(const QString& name, std::function<void(QDialog&)> act);
  ~WhenDialogOpens();
  WhenDialogOpens(const WhenDialogOpens&) = delete;
  WhenDialogOpens& operator=(const WhenDialogOpens&) = delete;
  bool opened() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

// Keeps every window of the process from painting while it lives: the events that would
// paint it never arrive. A copy of the test process (runUnprivileged) would wait for ever for
// the painting threads it lacks, also for a dialog it opens.
class NoPainting {
 public:
  NoPainting();
  ~NoPainting();
  NoPainting(const NoPainting&) = delete;
  NoPainting& operator=(const NoPainting&) = delete;

 private:
  std::unique_ptr<QObject> filter_;
};

// Clicks the dialog's button of that object name.
void clickButton(QDialog& dialog, const QString& name);
// The rows of the dialog's list of that object name, each its columns joined by " | ", as a
// screen reader reads the cells.
QStringList rowsOf(QDialog& dialog, const QString& list);

// Presses Command1 and, in the dialog that lists what the restore changes, 恢复 (or 取消).
// Returns whether the dialog opened.
bool restoreDefaults(QWidget* command1, bool confirm = true);

}  // namespace brakvell::test
