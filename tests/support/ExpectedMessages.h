// The messages the tests expect, spelled here once, as the player reads them. They are
// written out rather than taken from the program's own texts: a wrong text there must fail.
#pragma once

#include <QString>

#include "support/RecordedMessages.h"

namespace brakvell::test {

inline const QString kErrorTitle = QStringLiteral("出错");
inline const QString kNoticeTitle = QStringLiteral("提示");
inline const QString kInputErrorTitle = QStringLiteral("输入错误");

// The settings file as the messages name it.
inline const QString kSettingsInMessages = QStringLiteral("./data/Cfg/basic.cfg");
inline const QString kWriteFailed = QStringLiteral("文件写入失败：");
inline const QString kNotSaved = QStringLiteral("修改未保存！");
// The hint on a refused write: on Windows the read-only attribute or an administrator's
// rights, elsewhere the file's permissions and owner.
#ifdef Q_OS_WIN
inline const QString kReadOnlyHint = QStringLiteral("请检查文件是否只读，或以管理员身份运行本程序");
#else
inline const QString kReadOnlyHint =
    QStringLiteral("请检查文件的权限和所有者（请以运行游戏的同一用户运行本程序）");
#endif

// A failed write of `file` (as the message names it): "文件写入失败：<file>\r修改未保存！",
// with the read-only hint when the system refused it for want of permission.
inline Message writeFailure(const QString& file, bool permissionDenied = false) {
  QString text = kWriteFailed + file + u'\r' + kNotSaved;
  if (permissionDenied) text += u'\r' + kReadOnlyHint;
  return {kErrorTitle, text};
}

// A count outside 1-20000, and one that is no number.
inline const Message kCountRefused{kInputErrorTitle, QStringLiteral("请输入1-20000以内的数字")};
inline const Message kNotANumber{kErrorTitle, QStringLiteral("输入错误,请输入1-20000以内的数字")};

// A start without a game folder (or with a settings file that cannot be read).
inline const Message kNoGameFolder{kErrorTitle,
                                   QStringLiteral("没有找到Basic.cfg文件,请把程序放到游戏目录")};
// A start on a settings file that another program held all the while.
inline const Message kSettingsInUseAtStart{
    kErrorTitle, QStringLiteral("文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）："
                                "./data/cfg/basic.cfg\r请稍后再启动本程序。")};
// Command1 could not copy the backup back.
inline const Message kRestoreFailed{
    kErrorTitle, QStringLiteral("恢复失败：无法用basic.baa恢复Basic.cfg文件,设置未改变")};
// The gun page's confirm refused: the settings file changed since the counts were shown.
inline const Message kSettingsChangedOnDisk{
    kNoticeTitle,
    QStringLiteral("设置文件已被游戏或其他程序修改，已重新读取，请重新输入要修改的数值。")};
// A career save refused because its backup could not be made.
inline const Message kCareerNotBackedUp{kErrorTitle, QStringLiteral("无法备份存档，修改未保存！")};

// The program's own settings file not read at start (a notice), and a choice that could not
// be kept; each names the file, as `file` spells it.
inline Message settingsNotRead(const QString& file) {
  return {
      kNoticeTitle,
      QStringLiteral("本程序自己的设置文件不是普通文件或过大，未读取，将使用默认设置（语言和上次的"
                     "游戏目录），所作的选择也不会被记住：\n") +
          file};
}
inline Message settingsNotKept(const QString& file) {
  return {kNoticeTitle,
          QStringLiteral("本程序自己的设置无法保存，所作的选择在下次启动时不会保留：\n") + file};
}

}  // namespace brakvell::test
