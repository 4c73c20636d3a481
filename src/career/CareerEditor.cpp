#include "career/CareerEditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <iterator>
#include <optional>
#include <utility>

#include "app/ChangedOnDisk.h"
#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "app/Numbers.h"
#include "career/CareerFolders.h"
#include "career/DocumentsFolder.h"
#include "career/RestoreBackupDialog.h"
#include "profile/ProfileDocument.h"

namespace brakvell {

namespace {

constexpr int maxRecords = 100;

// The keys of one record in the order they are read, checked and written; AssignQual
// (Check2) follows them. A row without a bound is not checked.
struct RecordKey {
  const char* control;
  const char* key;
  bool inCareerFile;
  int upperBound;         // 0: not checked
  const char* firstLine;  // a source text
};

constexpr RecordKey recordKeys[] = {
    {"Text5", "Renown", true, 300000, QT_TRANSLATE_NOOP("CareerEditor", "“声望”数据输入错误！")},
    {"Text6", "PromotionsNb", false, 99, QT_TRANSLATE_NOOP("CareerEditor", "“晋升”数据输入错误！")},
    {"Text7", "NbMedalsWounded", false, 0, nullptr},
    {"Text8", "NbMedalsUboat", false, 99,
     QT_TRANSLATE_NOOP("CareerEditor", "“U艇战斗徽章”数据输入错误！")},
    {"Text9", "NbMedalsFront", false, 99,
     QT_TRANSLATE_NOOP("CareerEditor", "“U艇合作勋章”数据输入错误！")},
    {"Text10", "NbMedalsKnights", false, 99,
     QT_TRANSLATE_NOOP("CareerEditor", "“骑士十字勋章”数据输入错误！")},
    {"Text11", "NbMedalsGerman", false, 99,
     QT_TRANSLATE_NOOP("CareerEditor", "“德意志金十字勋章”数据输入错误！")},
    {"Text12", "NbMedals1stCross", false, 99,
     QT_TRANSLATE_NOOP("CareerEditor", "“一级铁十字勋章”数据输入错误！")},
    {"Text13", "NbMedals2ndCross", false, 99,
     QT_TRANSLATE_NOOP("CareerEditor", "“二级铁十字勋章”数据输入错误！")},
};

const QString assignQualKey = QStringLiteral("AssignQual");

// The record keys of one file, in their order.
QStringList keysIn(bool careerFile) {
  QStringList keys;
  for (const RecordKey& row : recordKeys)
    if (row.inCareerFile == careerFile) keys.append(QLatin1String(row.key));
  return keys;
}

const QStringList& careerKeys() {
  static const QStringList keys = keysIn(true);
  return keys;
}

const QStringList& patrolKeys() {
  static const QStringList keys = keysIn(false) << assignQualKey;
  return keys;
}

// Puts `record`'s number into a section name made by recordSection().
void setRecordNumber(QString& section, int record) {
  QChar* digits = section.data() + section.size() - 3;
  digits[0] = QChar(u'0' + record / 100 % 10);
  digits[1] = QChar(u'0' + record / 10 % 10);
  digits[2] = QChar(u'0' + record % 10);
}

// "PATROL 007", "CAREER 010": record sections carry three digits (records stay below 1000).
QString recordSection(QLatin1StringView prefix, int record) {
  QString section = prefix + QStringLiteral(" 000");
  setRecordNumber(section, record);
  return section;
}

QString translated(const char* text) { return QCoreApplication::translate("CareerEditor", text); }

// The patrol list's entries, "完成巡逻N次  任务完成后待在基地中" for the records' numbers N
// from 1, in the window's language; made once for each: each career choice lists its
// records with the same texts.
const QStringList& recordEntries() {
  static QString madeFrom;
  static QStringList entries;
  const QString entry =
      QCoreApplication::translate("CareerEditor", "完成巡逻%1次  任务完成后待在基地中");
  if (entry != madeFrom || entries.isEmpty()) {
    entries.clear();
    for (int record = 0; record < maxRecords; ++record) entries.append(entry.arg(record + 1));
    madeFrom = entry;
  }
  return entries;
}

const auto patrolPrefix = QLatin1StringView("PATROL");
const auto careerPrefix = QLatin1StringView("CAREER");

}  // namespace

CareerEditor::CareerEditor(EditorContext& context)
    : context_(context),
      documents_(systemDocumentsFolder()),
      listing_(systemFolderListing()),
      backups_(context.profile()),
      careers_(context.control<ChoiceCombo>(QStringLiteral("Combo15"))),
      records_(context.control<ChoiceList>(QStringLiteral("List2"))),
      assignQual_(context.control<ChoiceCheck>(QStringLiteral("Check2"))),
      confirm_(context.control<QPushButton>(QStringLiteral("Command4"))),
      restoreBackup_(context.control<QPushButton>(QStringLiteral("RestoreBackupButton"))),
      warning_(context.control<QLabel>(QStringLiteral("Label29"))),
      blinkTimer_(context.control<QTimer>(QStringLiteral("Timer1"))) {
  for (const RecordKey& row : recordKeys)
    boxes_.push_back(context.control<QLineEdit>(QLatin1String(row.control)));
  context_.onChoice(careers_, [this] { chooseCareer(); });
  context_.onChoice(records_, [this] { chooseRecord(); });
  context_.onClick(confirm_, [this] { save(); });
  // The dialog waits for the player between two reactions: one lists the backups, one
  // restores the chosen backup.
  QObject::connect(restoreBackup_, &QPushButton::clicked, restoreBackup_,
                   [this] { chooseBackup(); });
  QObject::connect(blinkTimer_, &QTimer::timeout, blinkTimer_, [this] { blink(); });
}

CareerEditor::~CareerEditor() = default;

void CareerEditor::setDocumentsFolder(std::unique_ptr<DocumentsFolder> lookup) {
  documents_ = std::move(lookup);
}

void CareerEditor::scan() {
  const QString documents = documents_->path();
  if (documents.isEmpty()) return;
  careersRoot_ = careersRootOf(documents);
  for (const QString& name : careerFolderNames(careersRoot_, *listing_)) careers_->addEntry(name);
}

void CareerEditor::chooseCareer() {
  // No record is selected now (the list is refilled below), and a save must never write
  // one that is not listed.
  confirm_->setEnabled(false);
  const QString career = careers_->shownText();
  patrolFilePath_ = careersRoot_ + career + kPatrolFileInCareer;
  careerFilePath_ = careersRoot_ + career + kCareerFileInCareer;
  records_->setEntries(recordEntries().first(recordCount(patrolFilePath_)));
  updateRestoreButton();
}

int CareerEditor::recordCount(const QString& patrolFile) {
  QString section = recordSection(patrolPrefix, 0);
  const QString startYear = QStringLiteral("startyear");
  int records = 0;
  for (; records < maxRecords; ++records) {
    setRecordNumber(section, records);
    if (!context_.profile().holdsValue(section, startYear, patrolFile)) break;
  }
  return records;
}

void CareerEditor::retranslate() {
  const QStringList& entries = recordEntries();
  for (int row = 0; row < records_->count(); ++row) records_->setEntryText(row, entries[row]);
}

void CareerEditor::chooseRecord() {
  const int record = records_->selectedIndex();
  if (record < 0) return;
  confirm_->setEnabled(true);
  showRecord(record);
}

void CareerEditor::showRecord(int record) {
  readRecord(record);
  auto nextCareer = shownCareer_.cbegin(), nextPatrol = shownPatrol_.cbegin();
  for (size_t i = 0; i < std::size(recordKeys); ++i)
    boxes_[i]->setText(recordKeys[i].inCareerFile ? *nextCareer++ : *nextPatrol++);
  assignQual_->setChecked(*nextPatrol != u"No");
}

void CareerEditor::readRecord(int record) {
  shownCareer_ = context_.profile().readValues(recordSection(careerPrefix, record), careerKeys(),
                                               careerFilePath_);
  shownPatrol_ = context_.profile().readValues(recordSection(patrolPrefix, record), patrolKeys(),
                                               patrolFilePath_);
}

void CareerEditor::save() {
  const int record = records_->selectedIndex();
  if (record < 0 || !valuesInRange()) return;
  if (changedOnDisk(context_.profile(), recordSection(careerPrefix, record), careerKeys(),
                    shownCareer_, careerFilePath_) ||
      changedOnDisk(context_.profile(), recordSection(patrolPrefix, record), patrolKeys(),
                    shownPatrol_, patrolFilePath_)) {
    showRecord(record);
    showChangedOnDisk(context_.messages());
    return;
  }
  if (!backups_.makeOnce(careers_->shownText(), careerFilePath_, patrolFilePath_)) {
    context_.messages().show(
        QCoreApplication::translate("CareerEditor", "出错"),
        QCoreApplication::translate("CareerEditor", "无法备份存档，修改未保存！"));
    return;
  }
  updateRestoreButton();
  const QString careerSection = recordSection(careerPrefix, record);
  const QString patrolSection = recordSection(patrolPrefix, record);
  for (size_t i = 0; i < std::size(recordKeys); ++i) {
    const RecordKey& row = recordKeys[i];
    const QString value = boxes_[i]->text();
    if (row.inCareerFile)
      context_.profile().writeValue(careerSection, QLatin1String(row.key), value, careerFilePath_);
    else
      context_.profile().writeValue(patrolSection, QLatin1String(row.key), value, patrolFilePath_);
  }
  context_.profile().writeValue(
      patrolSection, assignQualKey,
      assignQual_->isChecked() ? QStringLiteral("YES") : QStringLiteral("No"), patrolFilePath_);
  // The next save compares with what this one left on disk, written or not.
  context_.profile().commit();
  readRecord(record);
}

bool CareerEditor::valuesInRange() {
  for (size_t i = 0; i < std::size(recordKeys); ++i) {
    const RecordKey& row = recordKeys[i];
    if (row.upperBound == 0) continue;
    const std::optional<double> value = toNumber(boxes_[i]->text());
    if (value && *value >= 0 && *value <= row.upperBound) continue;
    context_.messages().show(
        QCoreApplication::translate("CareerEditor", "你出错啦！"),
        translated(row.firstLine) + u'\r' +
            QCoreApplication::translate("CareerEditor", "请输入0-%1之间的数").arg(row.upperBound) +
            u'\r' + QCoreApplication::translate("CareerEditor", "所有数据未保存！"));
    return false;
  }
  return true;
}

void CareerEditor::relistRecords() {
  const int record = records_->selectedIndex();
  records_->setEntries(recordEntries().first(recordCount(patrolFilePath_)));
  if (record >= 0 && record < records_->count()) {
    records_->setCurrentRow(record);
    showRecord(record);
    return;
  }
  // The record is gone: nothing may show, nor save, values it no longer has.
  confirm_->setEnabled(false);
  for (QLineEdit* box : boxes_) box->clear();
  assignQual_->setChecked(false);
}

void CareerEditor::chooseBackup() {
  if (careerFilePath_.isEmpty()) return;
  std::vector<CareerBackups::Backup> backups;
  std::vector<RestoreBackupDialog::Entry> entries;
  context_.react([&] {
    backups = backups_.made(careers_->shownText(), careerFilePath_, patrolFilePath_);
    for (const CareerBackups::Backup& backup : backups)
      entries.push_back(
          {backup.madeAt, backup.name, recordCount(backup.folder + kPatrolFileInCareer)});
  });
  if (backups.empty()) {
    updateRestoreButton();
    return;
  }
  RestoreBackupDialog dialog(entries, restoreBackup_->window());
  dialog.exec();
  const int chosen = dialog.chosenEntry();
  if (chosen < 0) return;
  context_.react([&] { restore(backups[size_t(chosen)]); });
}

void CareerEditor::restore(const CareerBackups::Backup& backup) {
  const QString career = careers_->shownText();
  const auto fail = [this](const QString& text) {
    context_.messages().show(QCoreApplication::translate("CareerEditor", "出错"), text);
  };
  if (!listing_->careerFolders(careersRoot_).contains(career)) {
    fail(QCoreApplication::translate("CareerEditor", "存档文件夹无法使用：%1\r存档未恢复！")
             .arg(careersRoot_ + career));
    return;
  }
  // Both copies are read, and found whole, before anything is written.
  std::vector<WholeFile> files;
  for (const auto& [file, name] : {std::pair(careerFilePath_, kCareerFileInCareer),
                                   std::pair(patrolFilePath_, kPatrolFileInCareer)}) {
    const QString copy = backup.folder + name;
    const FileRead read = context_.profile().readFile(copy);
    if (read.kind == FileRead::Kind::Missing) {
      fail(QCoreApplication::translate("CareerEditor", "备份中缺少文件：%1\r存档未恢复！")
               .arg(QDir::toNativeSeparators(copy)));
      return;
    }
    if (read.kind != FileRead::Kind::Read || !isProfileText(read.bytes)) {
      fail(QCoreApplication::translate("CareerEditor", "备份文件已损坏：%1\r存档未恢复！")
               .arg(QDir::toNativeSeparators(copy)));
      return;
    }
    files.push_back({file, read.bytes});
  }
  if (!backups_.make(career, careerFilePath_, patrolFilePath_, backup.name)) {
    fail(QCoreApplication::translate("CareerEditor", "无法备份当前存档，存档未恢复！"));
    return;
  }
  if (const std::optional<FilesWriteFailure> failure = context_.profile().writeFiles(files)) {
    QString text = QCoreApplication::translate("CareerEditor", "文件写入失败：%1\r存档未恢复！")
                       .arg(failure->write.file);
    if (failure->write.busy)
      text = EditorContext::inUseLine(failure->write.file) + u'\r' +
             QCoreApplication::translate("CareerEditor", "存档未恢复，请稍后再试。");
    if (!failure->notPutBack.isEmpty())
      text = QCoreApplication::translate(
                 "CareerEditor", "文件写入失败：%1\r无法还原文件：%2\r恢复前的存档已备份在：%3")
                 .arg(failure->write.file, failure->notPutBack.join(u'\r'),
                      QDir::toNativeSeparators(CareerBackups::root() + u'/' + career));
    else if (failure->write.permissionDenied)
      text += u'\r' + EditorContext::permissionHint(failure->write.file);
    fail(text);
    return;
  }
  relistRecords();
  updateRestoreButton();
  context_.messages().show(QCoreApplication::translate("CareerEditor", "提示"),
                           QCoreApplication::translate("CareerEditor", "存档已从备份恢复。"));
}

void CareerEditor::updateRestoreButton() {
  restoreBackup_->setEnabled(
      !careerFilePath_.isEmpty() &&
      backups_.anyMade(careers_->shownText(), careerFilePath_, patrolFilePath_));
}

void CareerEditor::blink() {
  const bool wasShown = !warning_->isHidden();
  warning_->setVisible(!wasShown);
  blinkTimer_->setInterval(wasShown ? 500 : 2000);
}
}  // namespace brakvell
