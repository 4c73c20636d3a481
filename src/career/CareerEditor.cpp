#include "career/CareerEditor.h"

#include "app/Form1.h"

namespace brakvell {

CareerEditor::CareerEditor(Form1& form) : form_(form) {}

void CareerEditor::scan() {}

}  // namespace brakvell
