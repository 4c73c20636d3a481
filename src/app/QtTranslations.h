// Qt's own texts (standard buttons, context menus) in Chinese, with the window's.
#pragma once

class QApplication;

namespace brakvell {

// Shows the window in Chinese (setLanguage()), Qt's texts from the embedded translation;
// false when it cannot be loaded (the build embeds it, so that is a broken build).
bool installChineseTranslations(QApplication& app);

}  // namespace brakvell
