#include "loadout/LoadoutEditor.h"

#include "app/Form1.h"

namespace brakvell {

LoadoutEditor::LoadoutEditor(Form1& form) : form_(form) {}

}  // namespace brakvell
