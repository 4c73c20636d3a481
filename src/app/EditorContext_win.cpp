// The permission hint on Windows, where a read-only attribute or a game under Program Files
// refuses a write.
#include "app/EditorContext.h"

#include <QCoreApplication>

namespace brakvell {

QString EditorContext::permissionHint() {
  return QCoreApplication::translate("EditorContext",
                                     "请检查文件是否只读，或以管理员身份运行本程序");
}

}  // namespace brakvell
