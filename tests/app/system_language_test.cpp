// The language the window starts in when the player has chosen none, from the system's
// preferred UI language as Qt reads it on each platform: English for English, else Chinese.
#include <gtest/gtest.h>

#include "support/LanguageProbe.h"

namespace brakvell {
namespace {

using test::LocaleCase;

class SystemLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguage, StartsInItsLanguageWithNoChoice) {
  const QString answer = test::probeLanguage(GetParam());
  EXPECT_EQ(answer.section(u' ', 0, 0), GetParam().language) << answer.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguage,
    ::testing::Values(LocaleCase{"English", {{"LANG", "en_US.UTF-8"}}, "en"},
                      LocaleCase{"BritishEnglish", {{"LANG", "en_GB.UTF-8"}}, "en"},
                      LocaleCase{"Chinese", {{"LANG", "zh_CN.UTF-8"}}, "zh"},
                      LocaleCase{"TaiwanChinese", {{"LANG", "zh_TW.UTF-8"}}, "zh"},
                      LocaleCase{"German", {{"LANG", "de_DE.UTF-8"}}, "zh"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
