// The language the window starts in when the player has chosen none, from the system's
// preferred UI language as the program reads it on each platform: Chinese for Chinese and
// for none (the C and POSIX locales), else English. The locale's variables count in the order Qt
// reads them on Linux, and so they do in the Windows program under Wine, which would make US
// English of the C locale.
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
                      LocaleCase{"German", {{"LANG", "de_DE.UTF-8"}}, "en"},
                      LocaleCase{"Russian", {{"LANG", "ru_RU.UTF-8"}}, "en"},
                      LocaleCase{"Polish", {{"LANG", "pl_PL.UTF-8"}}, "en"},
                      LocaleCase{"French", {{"LANG", "fr_FR.UTF-8"}}, "en"},
                      LocaleCase{"SingaporeChinese", {{"LANG", "zh_SG.UTF-8"}}, "zh"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Variables, SystemLanguage,
    ::testing::Values(
        LocaleCase{"CLocale", {{"LANG", "C"}}, "zh"},
        LocaleCase{"CUtf8Locale", {{"LANG", "C.UTF-8"}}, "zh"},
        LocaleCase{"PosixLocale", {{"LC_ALL", "POSIX"}}, "zh"}, LocaleCase{"NoLocale", {}, "zh"},
        LocaleCase{"LanguageListFirstEnglish",
                   {{"LANGUAGE", "en_GB:zh_CN"}, {"LANG", "zh_CN.UTF-8"}},
                   "en"},
        LocaleCase{"LanguageListFirstChinese",
                   {{"LANGUAGE", "zh_CN:en_US"}, {"LANG", "en_US.UTF-8"}},
                   "zh"},
        LocaleCase{"AllOverLang", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, "en"},
        LocaleCase{
            "MessagesOverLang", {{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "zh"},
        LocaleCase{
            "AllOverMessages", {{"LC_ALL", "zh_CN.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "zh"},
        LocaleCase{"LanguageListFirstGerman",
                   {{"LANGUAGE", "de_DE:zh_CN"}, {"LANG", "zh_CN.UTF-8"}},
                   "en"},
        LocaleCase{"PosixOverGerman", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "zh"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
