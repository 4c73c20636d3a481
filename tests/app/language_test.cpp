// Which language the window starts in: the player's remembered choice, else Chinese on a
// Chinese system or one that names no language, else English.
#include <QSettings>
#include <QStringList>

#include <ostream>

#include <gtest/gtest.h>

#include "app/Language.h"
#include "support/LanguageScope.h"
#include "support/RecordedMessages.h"

namespace brakvell {
namespace {

struct SystemCase {
  const char* name;
  QStringList uiLanguages;
  Language language;
};

void PrintTo(const SystemCase& c, std::ostream* out) { *out << c.name; }

class LanguageOfTheSystem : public ::testing::TestWithParam<SystemCase> {};

TEST_P(LanguageOfTheSystem, WithNoChoiceMade) {
  EXPECT_EQ(startLanguage({}, GetParam().uiLanguages), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, LanguageOfTheSystem,
    ::testing::Values(SystemCase{"English", {"en-US", "en-Latn-US", "en"}, Language::English},
                      SystemCase{"EnglishOnly", {"en"}, Language::English},
                      SystemCase{"BritishBeforeChinese", {"en-GB", "zh-CN"}, Language::English},
                      SystemCase{"German", {"de-DE", "de-Latn-DE", "de"}, Language::English},
                      SystemCase{"Russian", {"ru-RU", "ru-Cyrl-RU", "ru"}, Language::English},
                      SystemCase{"Polish", {"pl-PL"}, Language::English},
                      SystemCase{"Japanese", {"ja-JP"}, Language::English},
                      // Only the preferred one counts.
                      SystemCase{"GermanBeforeChinese", {"de-DE", "zh-CN"}, Language::English},
                      SystemCase{"ChineseBeforeEnglish", {"zh-CN", "en-US"}, Language::Chinese},
                      SystemCase{"Chinese", {"zh-CN", "zh-Hans-CN", "zh"}, Language::Chinese},
                      SystemCase{"TaiwanChinese", {"zh-TW", "zh-Hant-TW"}, Language::Chinese},
                      SystemCase{"HongKongChinese", {"zh-Hant-HK"}, Language::Chinese},
                      SystemCase{"ChineseOnly", {"zh"}, Language::Chinese},
                      SystemCase{"ChineseInLocaleForm", {"zh_CN"}, Language::Chinese},
                      SystemCase{"ChineseInCapitals", {"ZH-cn"}, Language::Chinese},
                      // Not Chinese though it starts with the letters.
                      SystemCase{"Zhuang", {"za-CN"}, Language::English},
                      SystemCase{"CLocale", {"C"}, Language::Chinese},
                      SystemCase{"PosixLocale", {"POSIX"}, Language::Chinese},
                      SystemCase{"NoLanguage", {}, Language::Chinese},
                      SystemCase{"EmptyName", {""}, Language::Chinese}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageRules, TheChoiceComesBeforeTheSystemsLanguage) {
  EXPECT_EQ(startLanguage("zh", {"en-US", "en"}), Language::Chinese);
  EXPECT_EQ(startLanguage("en", {"zh-CN", "zh"}), Language::English);
  EXPECT_EQ(startLanguage("en", {"C"}), Language::English);
}

TEST(LanguageRules, AValueThatNamesNoLanguageIsNoChoice) {
  EXPECT_EQ(startLanguage("fr", {"en-US"}), Language::English);
  EXPECT_EQ(startLanguage("", {"en-US"}), Language::English);
  EXPECT_EQ(startLanguage("english", {"zh-CN"}), Language::Chinese);
  EXPECT_EQ(startLanguage("chinese", {"de-DE"}), Language::English);
  EXPECT_EQ(startLanguage("EN", {"C"}), Language::Chinese);
}

TEST(LanguageRules, TheChoiceIsRememberedInTheUsersSettings) {
  test::LanguageScope scope;
  test::RecordedMessages messages;
  EXPECT_TRUE(rememberLanguage(Language::English, messages));
  EXPECT_EQ(QSettings().value("language").toString(), "en");
  EXPECT_EQ(startLanguage(), Language::English);
  EXPECT_TRUE(rememberLanguage(Language::Chinese, messages));
  EXPECT_EQ(QSettings().value("language").toString(), "zh");
  EXPECT_EQ(startLanguage(), Language::Chinese);
  EXPECT_TRUE(messages.take().empty());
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
