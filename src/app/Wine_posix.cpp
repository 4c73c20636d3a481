#include "app/Wine.h"

namespace brakvell {

bool runsUnderWine() { return false; }

}  // namespace brakvell
