#include "equipment/FatigueSwitch.h"

#include "app/Form1.h"

namespace brakvell {

FatigueSwitch::FatigueSwitch(Form1& form) : form_(form) {}

}  // namespace brakvell
