#include "app/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace brakvell {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number's characters without blanks and without a leading '+', or empty when the
// text is not a number by the rule.
std::string scan(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto digits = [&] {
    const qsizetype from = i;
    while (i < n && isDigit(text[i])) ++i;
    return i - from;
  };
  while (i < n && isBlank(text[i])) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  qsizetype mantissa = digits();
  if (i < n && text[i] == u'.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return {};
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    if (digits() == 0) return {};
  }
  const qsizetype end = i;
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) return {};
  std::string number = text.mid(start, end - start).toStdString();
  if (number.front() == '+') number.erase(0, 1);
  return number;
}

}  // namespace

// A number too large or too small for a double, as the comparisons the program makes see
// it: infinitely large, or zero.
double beyondRange(const std::string& number) {
  const bool negative = number.front() == '-';
  const size_t e = number.find_first_of("eE");
  const std::string mantissa = number.substr(0, e);
  // The power of ten of the leading digit, before the exponent.
  long long power = 0;
  const size_t point = mantissa.find('.');
  const size_t first = mantissa.find_first_of("123456789");
  if (point == std::string::npos || first < point)
    power =
        static_cast<long long>((point == std::string::npos ? mantissa.size() : point) - first) - 1;
  else
    power = -static_cast<long long>(first - point);
  long long exponent = 0;
  if (e != std::string::npos) {
    const std::string digits = number.substr(e + 1);
    const bool down = !digits.empty() && digits.front() == '-';
    for (char c : digits)
      if (c >= '0' && c <= '9') exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
    if (down) exponent = -exponent;
  }
  const double magnitude = power + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

std::optional<double> toNumber(const QString& text) {
  const std::string number = scan(text);
  if (number.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (end != number.data() + number.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) return beyondRange(number);
  if (error != std::errc()) return std::nullopt;
  return value;
}

std::optional<int> toWholeNumber(const QString& text) {
  const auto value = toNumber(text);
  if (!value || std::trunc(*value) != *value) return std::nullopt;
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace brakvell
