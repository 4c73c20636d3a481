/*
 * Finds the section in the submarine, equipment and gun tables in turn, then takes the key apart
 * by the rule of the table that has it. Digits in a key count from 0, the numbers in a name from
 * 1. writtenSection() looks at the section alone, so name() may still be empty for a key of a
 * section it accepts.
 */
#include "window/SettingNames.h"

#include <optional>

#include "equipment/EquipmentTables.h"
#include "loadout/LoadoutTables.h"

namespace brakvell {

namespace {

// The digits after `prefix` at the start of `key`, or nothing.
std::optional<QString> digitsAfter(const QString& key, const QString& prefix) {
  if (!key.startsWith(prefix, Qt::CaseInsensitive)) return std::nullopt;
  // A key that is just the prefix gives an empty string, not nothing, so callers check the size as
  // well.
  const QString digits = key.mid(prefix.size());
  // isDigit() also accepts the digits of other scripts; the bound leaves 0 to 9.
  for (const QChar c : digits)
    if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
  return digits;
}

// Gives a pointer into the table itself, or null when no entry has the section.
template <class Table>
auto findSection(const Table& table, const QString& section) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (section.compare(QLatin1String(entry.section), Qt::CaseInsensitive) == 0) return &entry;
  return nullptr;
}

const QString kFatigueSection = QStringLiteral("FATIGUE_COEF");

}  // namespace

bool SettingNames::writtenSection(const QString& section) {
  return findSection(kSubmarineClasses, section) || findSection(kEquipmentCategories, section) ||
         findSection(kGuns, section) || section.compare(kFatigueSection, Qt::CaseInsensitive) == 0;
}

QString SettingNames::name(const QString& section, const QString& key, bool translated) {
  const auto text = [translated](const char* source, const char* context = "SettingNames") {
    return translated ? QCoreApplication::translate(context, source) : QString::fromUtf8(source);
  };
  if (const SubmarineClass* submarine = findSection(kSubmarineClasses, section)) {
    const QString boat = QString::fromUtf8(submarine->name);
    // Without digits the key is the number of reserve torpedoes; with them it is a slot's type,
    // matched below.
    if (key.compare(QStringLiteral("ForeResIntern"), Qt::CaseInsensitive) == 0)
      return text(QT_TRANSLATE_NOOP("SettingNames", "%1 仓储鱼雷 改变数量为")).arg(boat);
    // The period's digit, then the slot's number.
    const struct {
      const char* prefix;
      const char* name;
    } slotKinds[] = {
        {"ForeTube", QT_TRANSLATE_NOOP("SettingNames", "%1 前鱼雷管%2 鱼雷类型 (时期%3)")},
        {"ForeResIntern", QT_TRANSLATE_NOOP("SettingNames", "%1 仓储鱼雷%2 鱼雷类型 (时期%3)")},
        {"ForeResExtra", QT_TRANSLATE_NOOP("SettingNames", "%1 额外鱼雷%2 鱼雷类型 (时期%3)")},
    };
    // ForeTube01 leaves "01": period digit 0 gives 时期1, and the rest, 1, gives tube 2. The slot
    // may have more digits: "110" is period 2, slot 11.
    for (const auto& slot : slotKinds)
      if (const auto digits = digitsAfter(key, QLatin1String(slot.prefix));
          digits && digits->size() >= 2)
        return text(slot.name)
            .arg(boat)
            .arg(digits->mid(1).toInt() + 1)
            .arg(digits->left(1).toInt() + 1);
    return {};
  }
  if (const EquipmentCategory* category = findSection(kEquipmentCategories, section)) {
    const auto digits = digitsAfter(key, QLatin1String(category->yearPrefix));
    // One digit exactly: 0 names item 1, and 9 is the last that fits.
    if (!digits || digits->size() != 1) return {};
    return text(QT_TRANSLATE_NOOP("SettingNames", "%1 第%2项 出现的时间"))
        .arg(text(category->name, kEquipmentTrContext))
        .arg(digits->toInt() + 1);
  }
  if (const Gun* gun = findSection(kGuns, section)) {
    const QString name = QString::fromUtf8(gun->name);
    if (key.compare(QStringLiteral("Year"), Qt::CaseInsensitive) == 0)
      return text(QT_TRANSLATE_NOOP("SettingNames", "%1 出现在 年")).arg(name);
    if (key.compare(QStringLiteral("Month"), Qt::CaseInsensitive) == 0)
      return text(QT_TRANSLATE_NOOP("SettingNames", "%1 出现在 月")).arg(name);
    for (const AmmoType& type : kAmmoTypes)
      if (key.compare(QLatin1String(type.key), Qt::CaseInsensitive) == 0)
        return text(QT_TRANSLATE_NOOP("SettingNames", "%1 修改炮弹数量 %2"))
            .arg(name, QLatin1String(type.key));
    return {};
  }
  // Every key of it is the fatigue switch's.
  if (section.compare(kFatigueSection, Qt::CaseInsensitive) == 0)
    return text(QT_TRANSLATE_NOOP("SettingNames", "疲劳系统 取消船员疲劳系统"));
  return {};
}

}  // namespace brakvell
