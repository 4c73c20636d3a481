// Qt's own texts (standard buttons, context menus) in Chinese, whatever the system's language.
#pragma once

class QApplication;

namespace brakvell {

// Installs the embedded Chinese translation of Qt's texts on `app`; false when it cannot be
// loaded (the build embeds it, so that is a broken build).
bool installChineseTranslations(QApplication& app);

}  // namespace brakvell
