#include "equipment/EquipmentDates.h"

#include "app/Form1.h"

namespace brakvell {

EquipmentDates::EquipmentDates(Form1& form) : form_(form) {}

}  // namespace brakvell
