// The one message of a start that finds no game folder: the start-up's, and a named game
// folder's that cannot be entered.
#pragma once

#include <QCoreApplication>

#include "app/Messages.h"

namespace brakvell {

inline void showNoGameFolder(Messages& messages) {
  messages.show(
      QCoreApplication::translate("NoGameFolder", "出错"),
      QCoreApplication::translate("NoGameFolder", "没有找到Basic.cfg文件,请把程序放到游戏目录"));
}

}  // namespace brakvell
