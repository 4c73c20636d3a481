// The window's language for one test: whatever the test switches to or remembers, the next
// test finds the program in Chinese again with no choice made, as every test starts.
#pragma once

#include <QSettings>

#include "app/Language.h"

namespace brakvell::test {

class LanguageScope {
 public:
  LanguageScope() { QSettings().remove(kLanguageKey); }
  ~LanguageScope() {
    setLanguage(Language::Chinese);
    QSettings().remove(kLanguageKey);
  }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;
};

}  // namespace brakvell::test
