// The settings backup basic.baa: made at the first start, restored by Command1.
#pragma once

namespace brakvell {

class Form1;

class SettingsBackup {
 public:
  explicit SettingsBackup(Form1& form);

 private:
  Form1& form_;
};

}  // namespace brakvell
