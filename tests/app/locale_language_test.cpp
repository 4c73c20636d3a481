// The system's UI language is the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
// set: on Linux as Qt reads them, and in the Windows program under Wine, which would make
// US English of the C locale, as the program reads them itself. The C locale, or none, is
// not English.
#include <gtest/gtest.h>

#include "support/LanguageProbe.h"

namespace brakvell {
namespace {

using test::LocaleCase;

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, StartsInItsLanguageWithNoChoice) {
  const QString answer = test::probeLanguage(GetParam());
  EXPECT_EQ(answer.section(u' ', 0, 0), GetParam().language) << answer.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Variables, LocaleLanguage,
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
            "AllOverMessages", {{"LC_ALL", "zh_CN.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "zh"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
