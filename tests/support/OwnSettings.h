// The program's own settings (ProgramSettings) under the program's names, in the test
// program's scratch settings folder (tests/support/qt_test_main.cpp), made hostile by a test
// and looked at afresh: whatever a test puts there is gone for the next one.
#pragma once

#include <QString>

namespace brakvell::test {

class OwnSettings {
 public:
  OwnSettings();
  ~OwnSettings();
  OwnSettings(const OwnSettings&) = delete;
  OwnSettings& operator=(const OwnSettings&) = delete;

  // The program's settings file, and the organization's file beside its folder, as Qt and
  // the messages spell them.
  QString file() const { return file_; }
  QString organizationFile() const { return organizationFile_; }
  QString inMessages() const;

 private:
  QString organization_, application_;
  QString file_, organizationFile_;
};

}  // namespace brakvell::test
