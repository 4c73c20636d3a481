// The settings backup basic.baa: made at the first start, restored by Command1.
#pragma once

namespace brakvell {

class Form1;

class SettingsBackup {
 public:
  explicit SettingsBackup(Form1& form);

  // At start-up, before anything is written: copies the settings file to basic.baa
  // unless a plain file of that name exists. False when the copy failed.
  bool makeIfMissing();

 private:
  void restore();

  Form1& form_;
};

}  // namespace brakvell
