#include "app/QtTranslations.h"

#include <QApplication>
#include <QTranslator>

namespace brakvell {

bool installChineseTranslations(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral(":/translations/qtbase_zh_CN.qm")) &&
      QApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

}  // namespace brakvell
