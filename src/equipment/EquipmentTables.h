// The equipment categories of the submarine page and the guns of the weapons page, as the
// settings file stores them.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace brakvell {

inline const QString kSettingsFile = QStringLiteral("./data/Cfg/basic.cfg");

// One entry of Combo12.
struct EquipmentCategory {
  const char* entry;       // as listed in Combo12
  const char* section;     // its section of the settings file
  bool twoDigitNames;      // also lists name00 to name99
  const char* yearPrefix;  // the one-digit year keys are this prefix and 0 to 9
};

// By position in Combo12.
inline constexpr std::array<EquipmentCategory, 9> kEquipmentCategories{{
    {"引擎升级", "EQUIP0", true, "Year"},
    {"电池组", "EQUIP1", true, "Year"},
    {"听音器", "EQUIP2", true, "Year"},
    {"声纳", "EQUIP3", true, "Year"},
    {"雷达", "EQUIP4", true, "Year"},
    {"雷达预警系统", "EQUIP5", true, "Year"},
    {"声纳探测", "EQUIP6", true, "Year"},
    {"反声纳涂层", "SPECIAL0", false, "year"},
    {"反雷达涂层", "SPECIAL1", false, "year"},
}};

// The name keys of a category in list order: name0 to name9, then name00 to name99 where
// the category has them.
QStringList nameKeys(const EquipmentCategory& category);
// year0 to year9 (or Year0 to Year9).
QStringList yearKeys(const EquipmentCategory& category);

// One entry of Combo9 and its section.
struct Gun {
  const char* entry;
  const char* section;
};

// By position in Combo9.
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
