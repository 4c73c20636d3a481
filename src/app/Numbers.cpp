#include "app/Numbers.h"

namespace brakvell {

std::optional<double> toNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<int> toWholeNumber(const QString& text) {
  const auto value = toNumber(text);
  if (!value || *value != static_cast<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace brakvell
