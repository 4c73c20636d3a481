#include "equipment/EquipmentTables.h"

namespace brakvell {

std::optional<int> namePosition(const EquipmentCategory& category, const QString& key) {
  const qsizetype digits = key.size() - 4;
  if (digits < 1 || digits > (category.twoDigitNames ? 2 : 1) ||
      !key.startsWith(QLatin1String("name"), Qt::CaseInsensitive))
    return std::nullopt;
  int number = 0;
  for (qsizetype i = 4; i < key.size(); ++i) {
    const char16_t digit = key[i].unicode();
    if (digit < u'0' || digit > u'9') return std::nullopt;
    number = number * 10 + (digit - u'0');
  }
  // name0 to name9 first, then name00 to name99.
  return digits == 1 ? number : 10 + number;
}

QStringList yearKeys(const EquipmentCategory& category) {
  QStringList keys;
  for (int i = 0; i <= 9; ++i)
    keys << QString::fromLatin1(category.yearPrefix) + QString::number(i);
  return keys;
}

QString yearText(int position) {
  if (position < 0 || size_t(position) >= kYears.size()) return {};
  return QString::number(kYears[size_t(position)]);
}

QString monthText(int position) {
  if (position < 0 || size_t(position) >= kMonths.size()) return {};
  return QLatin1String(kMonths[size_t(position)].number);
}

}  // namespace brakvell
