// The equipment categories of the submarine page and the guns of the weapons page, as the
// settings file stores them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brakvell {

// The texts of these tables that the window shows translated.
inline constexpr const char* kEquipmentTrContext = "EquipmentTables";

// One entry of Combo12.
struct EquipmentCategory {
  const char* name;        // as shown: a source text of kEquipmentTrContext's
  const char* section;     // its section of the settings file
  bool twoDigitNames;      // also lists name00 to name99
  const char* yearPrefix;  // the one-digit year keys are this prefix and 0 to 9
};

// In the order of Combo12. The program's own names, translated, unlike the equipment's
// names from the game's files.
inline constexpr std::array<EquipmentCategory, 9> kEquipmentCategories{{
    {QT_TRANSLATE_NOOP("EquipmentTables", "引擎升级"), "EQUIP0", true, "Year"},
    {QT_TRANSLATE_NOOP("EquipmentTables", "电池组"), "EQUIP1", true, "Year"},
    {QT_TRANSLATE_NOOP("EquipmentTables", "听音器"), "EQUIP2", true, "Year"},
    {QT_TRANSLATE_NOOP("EquipmentTables", "声纳"), "EQUIP3", true, "Year"},
    {QT_TRANSLATE_NOOP("EquipmentTables", "雷达"), "EQUIP4", true, "Year"},
    {QT_TRANSLATE_NOOP("EquipmentTables", "雷达预警系统"), "EQUIP5", true, "Year"},
    {QT_TRANSLATE_NOOP("EquipmentTables", "声纳探测"), "EQUIP6", true, "Year"},
    {QT_TRANSLATE_NOOP("EquipmentTables", "反声纳涂层"), "SPECIAL0", false, "year"},
    {QT_TRANSLATE_NOOP("EquipmentTables", "反雷达涂层"), "SPECIAL1", false, "year"},
}};

// The position in list order (name0 to name9, then name00 to name99 where the category has
// them) of the name key `key`, in any letter case (as profile files match key names); none for
// a key that is not one of them.
std::optional<int> namePosition(const EquipmentCategory& category, const QString& key);
// year0 to year9 (or Year0 to Year9).
QStringList yearKeys(const EquipmentCategory& category);

// One entry of Combo9.
struct Gun {
  const char* name;     // as shown, the game's own name
  const char* section;  // its section of the settings file
};

// In the order of Combo9.
inline constexpr std::array<Gun, 11> kGuns{{
    {"10.5cm SK C/32", "AMMO_TYPE0"},
    {"8.8cm SK C/35", "AMMO_TYPE1"},
    {"3.7cm FK M 42 Twin", "AMMO_TYPE2"},
    {"3.7cm FK M 42", "AMMO_TYPE3"},
    {"3.7cm SK C/30", "AMMO_TYPE4"},
    {"2cm FK C/38 Flakvierling", "AMMO_TYPE5"},
    {"2cm FK C/30 Flakzwiling", "AMMO_TYPE6"},
    {"2cm FK C/38", "AMMO_TYPE7"},
    {"2cm FK C/30", "AMMO_TYPE8"},
    {"2cm FK C/38 Flakzwiling XXI", "AMMO_TYPE9"},
    {"2cm FK C/38 Flakzwiling", "AMMO_TYPE10"},
}};

// The years of the gun dates (Combo10) and of the equipment (Combo13) in their order, each
// shown and stored as its number.
inline constexpr std::array<int, 7> kYears{1939, 1940, 1941, 1942, 1943, 1944, 1945};

// One entry of Combo11. The file stores the month's number, and the English window names
// the month: each number is a text of its own, apart from the same number in other lists.
struct Month {
  struct {
    const char* source;   // a source text of kEquipmentTrContext's
    const char* comment;  // its disambiguation, kMonthComment
  } name;
  const char* number;  // as stored
};

inline constexpr const char* kMonthComment = "month";

// In the order of Combo11.
inline constexpr std::array<Month, 12> kMonths{{
    {QT_TRANSLATE_NOOP3("EquipmentTables", "1", "month"), "1"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "2", "month"), "2"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "3", "month"), "3"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "4", "month"), "4"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "5", "month"), "5"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "6", "month"), "6"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "7", "month"), "7"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "8", "month"), "8"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "9", "month"), "9"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "10", "month"), "10"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "11", "month"), "11"},
    {QT_TRANSLATE_NOOP3("EquipmentTables", "12", "month"), "12"},
}};

// The year stored for the entry at `position` of a year list, and the month for the entry
// at `position` of the month list; empty for no entry (-1).
QString yearText(int position);
QString monthText(int position);

// An ammunition type: its key in a gun's section and the controls that show its count.
struct AmmoType {
  const char* key;
  const char* label;
  const char* box;
};

// In the order the gun choice shows them and the confirm button checks them.
inline constexpr std::array<AmmoType, 4> kAmmoTypes{{
    {"AP", "Label18", "Text1"},
    {"HE", "Label20", "Text2"},
    {"SS", "Label19", "Text3"},
    {"AA", "Label21", "Text4"},
}};

}  // namespace brakvell
