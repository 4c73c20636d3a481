#include "loadout/LoadoutTables.h"

#include <algorithm>

namespace brakvell {

std::optional<int> reserveCountPosition(int count) {
  const auto* found = std::find(kReserveCounts.begin(), kReserveCounts.end(), count);
  if (found == kReserveCounts.end()) return std::nullopt;
  return int(found - kReserveCounts.begin());
}

}  // namespace brakvell
