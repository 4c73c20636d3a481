#include "app/Numbers.h"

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

std::optional<double> toNumber(const QString& text) {
  const std::string number = scan(text);
  if (number.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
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
