#include "equipment/GunEditor.h"

#include "app/Form1.h"

namespace brakvell {

GunEditor::GunEditor(Form1& form) : form_(form) {}

}  // namespace brakvell
