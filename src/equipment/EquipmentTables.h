// The equipment categories of the submarine page and the guns of the weapons page, as the
// settings file stores them.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace brakvell {

// One entry of Combo12.
struct EquipmentCategory {
  const char* section;     // its section of the settings file
  bool twoDigitNames;      // also lists name00 to name99
  const char* yearPrefix;  // the one-digit year keys are this prefix and 0 to 9
};

// By position in Combo12.
inline constexpr std::array<EquipmentCategory, 9> kEquipmentCategories{{
    {"EQUIP0", true, "Year"},     // 引擎升级
    {"EQUIP1", true, "Year"},     // 电池组
    {"EQUIP2", true, "Year"},     // 听音器
    {"EQUIP3", true, "Year"},     // 声纳
    {"EQUIP4", true, "Year"},     // 雷达
    {"EQUIP5", true, "Year"},     // 雷达预警系统
    {"EQUIP6", true, "Year"},     // 声纳探测
    {"SPECIAL0", false, "year"},  // 反声纳涂层
    {"SPECIAL1", false, "year"},  // 反雷达涂层
}};

// The name keys of a category in list order: name0 to name9, then name00 to name99 where
// the category has them.
QStringList nameKeys(const EquipmentCategory& category);
// year0 to year9 (or Year0 to Year9).
QStringList yearKeys(const EquipmentCategory& category);

// The section of each gun, by its position in Combo9.
inline constexpr std::array<const char*, 11> kGunSections{{
    "AMMO_TYPE0",   // 10.5cm SK C/32
    "AMMO_TYPE1",   // 8.8cm SK C/35
    "AMMO_TYPE2",   // 3.7cm FK M 42 Twin
    "AMMO_TYPE3",   // 3.7cm FK M 42
    "AMMO_TYPE4",   // 3.7cm SK C/30
    "AMMO_TYPE5",   // 2cm FK C/38 Flakvierling
    "AMMO_TYPE6",   // 2cm FK C/30 Flakzwiling
    "AMMO_TYPE7",   // 2cm FK C/38
    "AMMO_TYPE8",   // 2cm FK C/30
    "AMMO_TYPE9",   // 2cm FK C/38 Flakzwiling XXI
    "AMMO_TYPE10",  // 2cm FK C/38 Flakzwiling
}};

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
