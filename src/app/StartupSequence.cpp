// The start-up sequence, run before the window is shown.
#include "app/Form1.h"
#include "career/CareerEditor.h"

namespace brakvell {

bool Form1::startUp() {
  career().scan();
  return true;
}

}  // namespace brakvell
