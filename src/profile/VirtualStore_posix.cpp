// No system here virtualizes a program's file access.
#include "profile/VirtualStore.h"

namespace brakvell {

std::optional<VirtualStoreFolder> virtualStoreOf(const QString&) { return std::nullopt; }

}  // namespace brakvell
