// The settings backup basic.baa: made at the first start, restored by Command1.
#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <optional>

namespace brakvell {

class EditorContext;

class SettingsBackup {
  Q_DECLARE_TR_FUNCTIONS(SettingsBackup)

 public:
  explicit SettingsBackup(EditorContext& context);

  // At start-up, before anything is written: copies the settings file to basic.baa
  // unless a file of that name exists, whatever its attributes. False when the copy failed;
  // `busy` then tells whether another program held a file all the while.
  bool makeIfMissing(bool* busy = nullptr);

 private:
  void restorePressed();
  // What the restore would change, in a dialog before it: false when nothing would change
  // (the player is told) or the player cancels. `backup` gets the backup's bytes, if read.
  bool lookBeforeRestore(std::optional<QByteArray>* backup);
  void showRestoredSettings();

  EditorContext& context_;
};

}  // namespace brakvell
