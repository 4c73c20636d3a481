// The loadout page's lists as the settings file stores them: the submarine classes and the
// reserve counts. The window's lists are built from these tables, and the editor looks up
// what a chosen entry stands for in the same ones.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace brakvell {

// One entry of Combo1.
struct SubmarineClass {
  const char* name;        // as shown, the game's own name
  const char* section;     // its section of the settings file
  bool fixedReserveCount;  // the reserve count cannot be changed here
};

// In the order of Combo1.
inline constexpr std::array<SubmarineClass, 11> kSubmarineClasses{{
    {"IIA", "SUBMARINE_AMMO0", false},
    {"IID", "SUBMARINE_AMMO1", false},
    {"VIIB", "SUBMARINE_AMMO2", false},
    {"VIIC", "SUBMARINE_AMMO3", false},
    {"VIIC/41", "SUBMARINE_AMMO4", false},
    {"VIIC/42", "SUBMARINE_AMMO5", false},
    {"IXB", "SUBMARINE_AMMO6", false},
    {"IXC", "SUBMARINE_AMMO7", false},
    {"IXC/40", "SUBMARINE_AMMO8", false},
    {"IXD2", "SUBMARINE_AMMO9", false},
    {"XXI", "SUBMARINE_AMMO10", true},
}};

// The reserve counts of Combo14 in its order, each shown and stored as its number.
inline constexpr std::array<int, 10> kReserveCounts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The position of `count` in Combo14; none for a count it does not list.
std::optional<int> reserveCountPosition(int count);

}  // namespace brakvell
