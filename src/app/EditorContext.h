// What the window hands every editor: its controls by name, the reactions that run on
// them, the profile store and the message boxes.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "app/ChangeRecord.h"
#include "app/Messages.h"
#include "app/UnsavedChanges.h"
#include "profile/ProfileStore.h"

class QAbstractButton;

namespace brakvell {

class ChoiceCombo;
class ChoiceList;
class ChoiceCheck;

class EditorContext {
 public:
  // `controls` is the widget that holds every control (the window); the context lives no
  // longer than it.
  EditorContext(QWidget& controls, Messages& messages);
  EditorContext(const EditorContext&) = delete;
  EditorContext& operator=(const EditorContext&) = delete;

  // The control with that object name. Every control of the window exists before the
  // editors are made; a missing name or a control of another type stops the program, in
  // every build, naming both: a mistyped name must not leave a reaction unwired.
  template <class T>
  T* control(const QString& name) const {
    T* found = controls_.findChild<T*>(name);
    if (!found) missingControl(name, T::staticMetaObject.className());
    return found;
  }

  ProfileStore& profile() { return profile_; }
  Messages& messages() { return messages_; }
  // The pages' values typed and not saved yet, and the question before they would be dropped.
  UnsavedChanges& unsaved() { return unsaved_; }
  // The record of the editor's writes to the settings file, written after each reaction.
  ChangeRecord& record() { return record_; }

  // Runs `reaction` as one reaction of the program: one profile edit, committed at its
  // end (nested reactions share it), and a failed write reported in one message box.
  // False when the outermost reaction's writes failed (a nested one always returns true).
  bool react(const std::function<void()>& reaction);
  // Called after a reaction that wrote every file it meant to, and wrote at least one.
  void onSaved(std::function<void()> saved);

  // Wire a control's reaction; each runs through react(). `afterFailure`, when given, runs
  // (as a reaction of its own) after the reaction's writes failed: the control that was
  // changed shows the file's value again, without writing.
  void onChoice(ChoiceCombo* combo, std::function<void()> reaction,
                std::function<void()> afterFailure = {});
  void onChoice(ChoiceList* list, std::function<void()> reaction);
  void onChoice(ChoiceCheck* check, std::function<void()> reaction,
                std::function<void()> afterFailure = {});
  void onClick(QAbstractButton* button, std::function<void()> reaction);

  // An editor's re-read: its controls show again what the files now hold, writing nothing.
  // rereadAll() runs every one, in the order they were added, as one reaction: after the
  // settings file was replaced as a whole (the restore).
  void onReread(std::function<void()> reread);
  void rereadAll();

  // The line added to a write failure's message when the system refused the file (its
  // text is the platform's: EditorContext_win.cpp, EditorContext_posix.cpp), and
  // for a file in the documents folder the line on controlled folder access after it.
  static QString permissionHint();
  static QString permissionHint(const QString& file);
  // The first line of the message on a file that another program held all the while.
  static QString inUseLine(const QString& file);

 private:
  [[noreturn]] void missingControl(const QString& name, const char* type) const;
  void reportFailures(const std::vector<WriteFailure>& failures);
  void watchChanges();
  // Runs `reaction`, and `afterFailure` when its writes failed.
  void reactOrShowAgain(const std::function<void()>& reaction,
                        const std::function<void()>& afterFailure);

  QWidget& controls_;
  Messages& messages_;
  ProfileStore profile_;
  std::function<void()> saved_;
  UnsavedChanges unsaved_{messages_};
  ChangeRecord record_{profile_, messages_};
  std::vector<std::function<void()>> rereads_;
};

}  // namespace brakvell
