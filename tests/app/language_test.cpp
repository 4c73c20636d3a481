// Which language the window starts in: the player's remembered choice, else English on an
// English system, else Chinese.
#include <QSettings>

#include <gtest/gtest.h>

#include "app/Language.h"
#include "support/LanguageScope.h"

namespace brakvell {
namespace {

TEST(LanguageRules, AnEnglishSystemStartsInEnglish) {
  EXPECT_EQ(startLanguage({}, {"en-US", "en-Latn-US", "en"}), Language::English);
  EXPECT_EQ(startLanguage({}, {"en"}), Language::English);
  EXPECT_EQ(startLanguage({}, {"en-GB", "zh-CN"}), Language::English);
}

TEST(LanguageRules, EveryOtherSystemStartsInChinese) {
  EXPECT_EQ(startLanguage({}, {"zh-CN", "zh-Hans-CN", "zh"}), Language::Chinese);
  EXPECT_EQ(startLanguage({}, {"zh-TW"}), Language::Chinese);
  EXPECT_EQ(startLanguage({}, {"C"}), Language::Chinese);
  EXPECT_EQ(startLanguage({}, {}), Language::Chinese);
  // Only the preferred one counts.
  EXPECT_EQ(startLanguage({}, {"de-DE", "en-US"}), Language::Chinese);
}

TEST(LanguageRules, TheChoiceComesBeforeTheSystemsLanguage) {
  EXPECT_EQ(startLanguage("zh", {"en-US", "en"}), Language::Chinese);
  EXPECT_EQ(startLanguage("en", {"zh-CN", "zh"}), Language::English);
  EXPECT_EQ(startLanguage("en", {"C"}), Language::English);
}

TEST(LanguageRules, AValueThatNamesNoLanguageIsNoChoice) {
  EXPECT_EQ(startLanguage("fr", {"en-US"}), Language::English);
  EXPECT_EQ(startLanguage("", {"en-US"}), Language::English);
  EXPECT_EQ(startLanguage("english", {"zh-CN"}), Language::Chinese);
}

TEST(LanguageRules, TheChoiceIsRememberedInTheUsersSettings) {
  test::LanguageScope scope;
  rememberLanguage(Language::English);
  EXPECT_EQ(QSettings().value("language").toString(), "en");
  EXPECT_EQ(startLanguage(), Language::English);
  rememberLanguage(Language::Chinese);
  EXPECT_EQ(QSettings().value("language").toString(), "zh");
  EXPECT_EQ(startLanguage(), Language::Chinese);
}

TEST(LanguageRules, TheLanguageShownIsTheOneSetLast) {
  test::LanguageScope scope;
  EXPECT_EQ(currentLanguage(), Language::Chinese);
  ASSERT_TRUE(setLanguage(Language::English));
  EXPECT_EQ(currentLanguage(), Language::English);
  ASSERT_TRUE(setLanguage(Language::Chinese));
  EXPECT_EQ(currentLanguage(), Language::Chinese);
}

}  // namespace
}  // namespace brakvell
