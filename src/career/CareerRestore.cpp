#include "career/CareerRestore.h"

#include <QDir>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "career/CareerEditor.h"
#include "career/CareerFolders.h"
#include "career/CareerPair.h"
#include "career/RestoreBackupDialog.h"
#include "profile/ProfileDocument.h"

namespace brakvell {

CareerRestore::CareerRestore(EditorContext& context, CareerEditor& editor, CareerBackups& backups)
    : context_(context),
      editor_(editor),
      backups_(backups),
      button_(context.control<QPushButton>(QStringLiteral("RestoreBackupButton"))) {
  // The dialog waits for the player between two reactions: one lists the backups, one
  // restores the chosen backup.
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { restorePressed(); });
}

void CareerRestore::restorePressed() {
  if (editor_.careerFilePath().isEmpty()) return;
  // A restore reads the record again over what was typed: the player is asked first.
  if (!context_.unsaved().settle(context_.control<QPushButton>(QStringLiteral("Command4")))) return;
  // Listed and dated only now: the button itself needs no more than whether one exists.
  std::vector<CareerBackups::Backup> backups;
  std::vector<RestoreBackupDialog::Entry> entries;
  context_.react([&] {
    backups =
        backups_.made(editor_.careerName(), editor_.careerFilePath(), editor_.patrolFilePath());
    for (const CareerBackups::Backup& backup : backups)
      entries.push_back({backup.madeAt, backup.name,
                         editor_.recordCount(backup.folder + kPatrolFileInCareer),
                         backup.madeBefore, backup.original});
  });
  if (backups.empty()) {
    updateButton();
    return;
  }
  RestoreBackupDialog dialog(entries, button_->window(), [&](int row) {
    QStringList lines;
    context_.react([&] { lines = differenceLines(backups[size_t(row)]); });
    return lines;
  });
  dialog.exec();
  const int chosen = dialog.chosenEntry();
  if (chosen < 0) return;
  context_.react([&] { restore(backups[size_t(chosen)]); });
}

QStringList CareerRestore::differenceLines(const CareerBackups::Backup& backup) {
  constexpr int kMostRecords = 5;
  const QString careerCopy = backup.folder + kCareerFileInCareer;
  const QString patrolCopy = backup.folder + kPatrolFileInCareer;
  const int now = editor_.recordCount(editor_.patrolFilePath());
  const int then = editor_.recordCount(patrolCopy);
  QStringList lines{tr("巡逻记录：现在%1条，备份中%2条").arg(now).arg(then)};
  const int both = std::min(now, then);
  const std::vector<QStringList> current =
      editor_.shownRecords(editor_.careerFilePath(), editor_.patrolFilePath(), both);
  const std::vector<QStringList> kept = editor_.shownRecords(careerCopy, patrolCopy, both);
  const QStringList names = editor_.shownNames();
  const auto shown = [](const QString& value) { return value.isEmpty() ? tr("（空）") : value; };
  int differing = 0;
  for (int record = 0; record < both; ++record) {
    QStringList changes;
    for (qsizetype i = 0; i < names.size(); ++i)
      if (current[size_t(record)][i] != kept[size_t(record)][i])
        changes << tr("%1 现在%2，备份中%3")
                       .arg(names[i], shown(current[size_t(record)][i]),
                            shown(kept[size_t(record)][i]));
    if (changes.isEmpty()) continue;
    if (++differing > kMostRecords) {
      lines << QStringLiteral("…");
      break;
    }
    lines << tr("巡逻%1：%2").arg(record + 1).arg(changes.join(tr("；")));
  }
  if (differing == 0 && now == then) lines << tr("显示的数值与当前存档相同。");
  return lines;
}

void CareerRestore::restore(const CareerBackups::Backup& backup) {
  const QString career = editor_.careerName();
  const QString& careersRoot = editor_.careersRoot();
  const QString& careerFile = editor_.careerFilePath();
  const QString& patrolFile = editor_.patrolFilePath();
  const auto fail = [this](const QString& text) { context_.messages().show(tr("出错"), text); };
  if (!editor_.listing().careerFolders(careersRoot).contains(career)) {
    fail(tr("存档文件夹无法使用：%1\r存档未恢复！")
             .arg(context_.profile().shownPath(careersRoot + career)));
    return;
  }
  // The backup as the dialog listed it may have changed since: it is looked at again as
  // pruning looks, so that no link leads to another career's files.
  if (!backups_.isMade(career, careerFile, patrolFile, backup.name)) {
    fail(tr("备份已无法使用：%1\r存档未恢复！").arg(QDir::toNativeSeparators(backup.folder)));
    return;
  }
  // Both copies are read, and found whole, before anything is written.
  std::vector<WholeFile> files;
  for (const auto& [file, name] :
       {std::pair(careerFile, kCareerFileInCareer), std::pair(patrolFile, kPatrolFileInCareer)}) {
    const QString copy = backup.folder + name;
    const bool isCareerFile = name == kCareerFileInCareer;
    const FileRead read = context_.profile().readFile(copy);
    if (read.kind == FileRead::Kind::Missing) {
      fail(tr("备份中缺少文件：%1\r存档未恢复！").arg(QDir::toNativeSeparators(copy)));
      return;
    }
    if (read.kind != FileRead::Kind::Read || !isProfileText(read.bytes) ||
        !CareerEditor::holdsRecordSection(read.bytes, isCareerFile)) {
      fail(tr("备份文件已损坏：%1\r存档未恢复！").arg(QDir::toNativeSeparators(copy)));
      return;
    }
    files.push_back({file, read.bytes});
  }
  // The current files are kept only now that the restore can go ahead, and nothing is
  // dropped for them until it has: a failed restore leaves the backups as they were.
  QString made;
  if (!backups_.makeBeforeRestore(career, careerFile, patrolFile, &made)) {
    fail(tr("无法备份当前存档，存档未恢复！"));
    return;
  }
  // Both files or neither, also across a crash, and never over a save the game made since
  // they were read for the backup above.
  if (const std::optional<FilesWriteFailure> failure =
          context_.profile().writeFiles(files, pairRecordOf(career))) {
    // With every file as it was, the backup just made holds nothing the others lack.
    if (failure->notPutBack.isEmpty() && !made.isEmpty())
      backups_.discard(career, careerFile, patrolFile, made);
    if (failure->write.changedMeanwhile && failure->notPutBack.isEmpty()) {
      editor_.relistRecords();
      context_.messages().show(tr("提示"),
                               tr("恢复时存档被游戏或其他程序修改，存档未恢复，已重新读取。"));
      return;
    }
    fail(writeFailureText(*failure, career));
    return;
  }
  backups_.prune(career, careerFile, patrolFile, backup.name);
  editor_.relistRecords();
  updateButton();
  context_.messages().show(tr("提示"), tr("存档已从备份恢复。"));
}

QString CareerRestore::writeFailureText(const FilesWriteFailure& failure,
                                        const QString& career) const {
  const QString file = context_.profile().shownPath(failure.write.file);
  if (!failure.notPutBack.isEmpty()) {
    QStringList notPutBack;
    for (const QString& changed : failure.notPutBack)
      notPutBack.append(context_.profile().shownPath(changed));
    return tr("文件写入失败：%1\r无法还原文件：%2\r恢复前的存档已备份在：%3")
        .arg(file, notPutBack.join(u'\r'),
             QDir::toNativeSeparators(CareerBackups::root() + u'/' + career));
  }
  QString text = failure.write.busy
                     ? EditorContext::inUseLine(file) + u'\r' + tr("存档未恢复，请稍后再试。")
                     : tr("文件写入失败：%1\r存档未恢复！").arg(file);
  if (failure.write.permissionDenied) text += u'\r' + EditorContext::permissionHint(file);
  return text;
}

void CareerRestore::updateButton() {
  button_->setEnabled(
      !editor_.careerFilePath().isEmpty() &&
      backups_.anyMade(editor_.careerName(), editor_.careerFilePath(), editor_.patrolFilePath()));
}

}  // namespace brakvell
