// The messages the tests expect, spelled here once, as the player reads them. They are
// written out rather than taken from the program's own texts: a wrong text there must fail.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "support/RecordedMessages.h"

namespace brakvell::test {

inline const QString kErrorTitle = QStringLiteral("出错");
inline const QString kNoticeTitle = QStringLiteral("提示");
inline const QString kInputErrorTitle = QStringLiteral("输入错误");

// A file as the messages name it: its real path, absolute, with the platform's separators,
// each part that is there in the letter case it has on disk. `spelled` is as the program spells
// it: relative to the working directory or absolute, either separator, any letter case.
inline QString shownPath(const QString& spelled) {
  const QStringList parts =
      QDir::cleanPath(QDir::current().absoluteFilePath(QString(spelled).replace(u'\\', u'/')))
          .split(u'/');
  QString found = parts.front() + u'/';  // the root: "" on Linux, a drive on Windows
  qsizetype next = 1;
  for (; next < parts.size(); ++next) {
    const QStringList names = QDir(found).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
    const auto match = std::find_if(names.begin(), names.end(), [&](const QString& name) {
      return name.compare(parts[next], Qt::CaseInsensitive) == 0;
    });
    if (match == names.end()) break;
    found = QFileInfo(found + u'/' + (names.contains(parts[next]) ? parts[next] : *match))
                .canonicalFilePath();
  }
  QStringList shown{found};
  shown += parts.mid(next);
  return QDir::toNativeSeparators(QDir::cleanPath(shown.join(u'/')));
}

// The settings file of the game folder that is the working directory, as the messages name it.
inline QString settingsInMessages() { return shownPath(QStringLiteral("./data/Cfg/basic.cfg")); }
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

// The notice at start while the game runs.
inline const Message kGameRunning{
    kNoticeTitle,
    QStringLiteral(
        "游戏正在运行。对设置的修改将在下次启动游戏时生效；现在修改的存档可能会在游戏存档"
        "时被覆盖。")};

// A start without a game folder (or with a settings file that cannot be read).
inline const Message kNoGameFolder{kErrorTitle,
                                   QStringLiteral("没有找到Basic.cfg文件,请把程序放到游戏目录")};
// A start on a settings file that another program held all the while.
inline Message settingsInUseAtStart() {
  return {kErrorTitle,
          QStringLiteral("文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：") +
              shownPath(QStringLiteral("./data/cfg/basic.cfg")) +
              QStringLiteral("\r请稍后再启动本程序。")};
}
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

// Values typed on the career or gun page and not saved, before they would be dropped.
inline const Message kUnsavedQuestion{kNoticeTitle, QStringLiteral("有未保存的修改。是否保存？")};

// The game saved a career while 确认修改 or 恢复 was replacing its files: nothing put over it.
inline const Message kGameSavedDuringSave{
    kNoticeTitle,
    QStringLiteral("保存时存档被游戏或其他程序修改，修改未保存，已重新读取，请重新输入修改。")};
inline const Message kGameSavedDuringRestore{
    kNoticeTitle, QStringLiteral("恢复时存档被游戏或其他程序修改，存档未恢复，已重新读取。")};
// The player's change record: the restore with nothing to restore, the start after another
// program replaced the settings, a record that could not be written (naming its file and why).
inline const Message kNothingToRestore{
    kNoticeTitle, QStringLiteral("设置与备份basic.baa中的相同，没有需要恢复的。")};
inline const Message kSettingsReplaced{
    kNoticeTitle,
    QStringLiteral(
        "设置文件basic.cfg在本程序上次修改之后被其他程序替换或更改过（例如安装或卸载了模组"
        "，或游戏更新了）。你的修改可以在“我的修改”中重新应用。")};
inline Message recordNotWritten(const QString& file, const QString& reason) {
  return {kNoticeTitle,
          QStringLiteral("设置已写入，但修改记录无法保存（我的修改中不会列出这次的修改）：\n") +
              file + u'\n' + reason};
}

}  // namespace brakvell::test
