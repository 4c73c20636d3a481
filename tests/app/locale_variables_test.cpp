// The languages the Unix locale's variables name, read by the Windows program under Wine.
#include <QMap>

#include <gtest/gtest.h>

#include "app/SystemLanguage.h"

namespace brakvell {
namespace {

struct VariablesCase {
  const char* name;
  QMap<QString, QString> variables;
  QStringList languages;
};

void PrintTo(const VariablesCase& c, std::ostream* out) { *out << c.name; }

class LocaleVariables : public ::testing::TestWithParam<VariablesCase> {};

TEST_P(LocaleVariables, NameTheLanguagesAsQtReadsThemOnLinux) {
  const auto& variables = GetParam().variables;
  EXPECT_EQ(localeVariableLanguages([&](const char* name) { return variables.value(name); }),
            GetParam().languages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleVariables,
    ::testing::Values(VariablesCase{"None", {}, {"C"}},
                      VariablesCase{"CLocale", {{"LANG", "C"}}, {"C"}},
                      VariablesCase{"CUtf8", {{"LANG", "C.UTF-8"}}, {"C"}},
                      VariablesCase{"Posix", {{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, {"C"}},
                      VariablesCase{"Lang", {{"LANG", "en_GB.UTF-8@euro"}}, {"en-GB"}},
                      VariablesCase{"MessagesOverLang",
                                    {{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}},
                                    {"zh-CN"}},
                      VariablesCase{"AllOverMessages",
                                    {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}},
                                    {"en-US"}},
                      VariablesCase{"LanguageList",
                                    {{"LANGUAGE", "zh_CN::en"}, {"LANG", "en_US.UTF-8"}},
                                    {"zh-CN", "en"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
