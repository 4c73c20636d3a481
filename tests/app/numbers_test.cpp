// The one rule by which texts become numbers.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "app/Numbers.h"

namespace brakvell {
namespace {

struct NumberCase {
  const char* text;
  std::optional<double> number;
  std::optional<int> whole;
};

constexpr auto kNo = std::nullopt;

const NumberCase kNumbers[] = {
    // Digits with sign, fraction, exponent and blanks around them.
    {"0", 0, 0},
    {"1942", 1942, 1942},
    {"  7  ", 7, 7},
    {"\t12", 12, 12},
    {"+5", 5, 5},
    {"-5", -5, -5},
    {"- 5", kNo, kNo},
    {"1942.0", 1942, 1942},
    {"1942.5", 1942.5, kNo},
    {".1", 0.1, kNo},
    {"1.", 1, 1},
    {"-.5", -0.5, kNo},
    {"1e3", 1000, 1000},
    {"1E+3", 1000, 1000},
    {"25e-1", 2.5, kNo},
    {"007", 7, 7},
    {"2147483647", 2147483647, 2147483647},
    {"2147483648", 2147483648.0, kNo},
    {"-2147483648", -2147483648.0, -2147483647 - 1},
    // Beyond a double: larger than any bound, or zero.
    {"1e999", std::numeric_limits<double>::infinity(), kNo},
    {"-1e999", -std::numeric_limits<double>::infinity(), kNo},
    {"0.00001e-999", 0, 0},
    // Nothing else.
    {"", kNo, kNo},
    {"   ", kNo, kNo},
    {".", kNo, kNo},
    {"+", kNo, kNo},
    {"-.", kNo, kNo},
    {"1e", kNo, kNo},
    {"1e+", kNo, kNo},
    {"e3", kNo, kNo},
    {"1.2.3", kNo, kNo},
    {"12a", kNo, kNo},
    {"1 2", kNo, kNo},
    {"0x1A", kNo, kNo},
    {"1,000", kNo, kNo},
    {"1,5", kNo, kNo},
    {"inf", kNo, kNo},
    {"-infinity", kNo, kNo},
    {"nan", kNo, kNo},
    {"１２", kNo, kNo},  // full-width digits
    {"12\n", kNo, kNo},
};

class NumberRule : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRule, ReadsTheTextAsTheRuleSays) {
  const NumberCase& c = GetParam();
  const QString text = QString::fromUtf8(c.text);
  EXPECT_EQ(toNumber(text), c.number) << "toNumber(\"" << c.text << "\")";
  EXPECT_EQ(toWholeNumber(text), c.whole) << "toWholeNumber(\"" << c.text << "\")";
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberRule, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace brakvell
