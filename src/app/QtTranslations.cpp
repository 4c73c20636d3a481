#include "app/QtTranslations.h"

#include "app/Language.h"

namespace brakvell {

bool installChineseTranslations(QApplication&) { return setLanguage(Language::Chinese); }

}  // namespace brakvell
