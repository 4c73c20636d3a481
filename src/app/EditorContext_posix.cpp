// The permission hint elsewhere: a refused write comes from the file's permissions or owner,
// and running the editor as another user (root) than the game is what goes wrong.
#include "app/EditorContext.h"

#include <QCoreApplication>

namespace brakvell {

QString EditorContext::permissionHint() {
  return QCoreApplication::translate(
      "EditorContext", "请检查文件的权限和所有者（请以运行游戏的同一用户运行本程序）");
}

}  // namespace brakvell
