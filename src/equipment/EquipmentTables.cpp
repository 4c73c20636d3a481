#include "equipment/EquipmentTables.h"

namespace brakvell {

QStringList nameKeys(const EquipmentCategory& category) {
  QStringList keys;
  for (int i = 0; i <= 9; ++i) keys << QStringLiteral("name%1").arg(i);
  if (category.twoDigitNames)
    for (int i = 0; i <= 9; ++i)
      for (int j = 0; j <= 9; ++j) keys << QStringLiteral("name%1%2").arg(i).arg(j);
  return keys;
}

QStringList yearKeys(const EquipmentCategory& category) {
  QStringList keys;
  for (int i = 0; i <= 9; ++i)
    keys << QString::fromLatin1(category.yearPrefix) + QString::number(i);
  return keys;
}

}  // namespace brakvell
