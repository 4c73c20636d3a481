#include "career/CareerEditor.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <iterator>
#include <optional>
#include <utility>

#include "app/ChangedOnDisk.h"
#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "app/EnterPresses.h"
#include "app/GameFiles.h"
#include "app/Numbers.h"
#include "career/CareerFolders.h"
#include "career/CareerPair.h"
#include "career/CareerRestore.h"
#include "career/DocumentsFolder.h"
#include "career/WarningBlink.h"

namespace brakvell {

namespace {

constexpr int kMaxRecords = 100;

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

const QString kAssignQualKey = QStringLiteral("AssignQual");

const auto kPatrolPrefix = QLatin1StringView("PATROL");
const auto kCareerPrefix = QLatin1StringView("CAREER");

}  // namespace

// The keys of one record in the order they are read, checked and written; AssignQual
// (Check2) follows them. A row without a bound is not checked.
struct CareerEditor::RecordKey {
  const char* control;
  const char* label;  // its label on the window; none for the hidden box
  const char* key;
  bool inCareerFile;
  int upperBound;         // 0: not checked
  const char* firstLine;  // a source text
};

const CareerEditor::RecordKey CareerEditor::kRecordKeys[] = {
    {"Text5", "Label30", "Renown", true, 300000, QT_TR_NOOP("“声望”数据输入错误！")},
    {"Text6", "Label31", "PromotionsNb", false, 99, QT_TR_NOOP("“晋升”数据输入错误！")},
    {"Text7", nullptr, "NbMedalsWounded", false, 0, nullptr},
    {"Text8", "Label33", "NbMedalsUboat", false, 99, QT_TR_NOOP("“U艇战斗徽章”数据输入错误！")},
    {"Text9", "Label34", "NbMedalsFront", false, 99, QT_TR_NOOP("“U艇合作勋章”数据输入错误！")},
    {"Text10", "Label35", "NbMedalsKnights", false, 99, QT_TR_NOOP("“骑士十字勋章”数据输入错误！")},
    {"Text11", "Label36", "NbMedalsGerman", false, 99,
     QT_TR_NOOP("“德意志金十字勋章”数据输入错误！")},
    {"Text12", "Label37", "NbMedals1stCross", false, 99,
     QT_TR_NOOP("“一级铁十字勋章”数据输入错误！")},
    {"Text13", "Label38", "NbMedals2ndCross", false, 99,
     QT_TR_NOOP("“二级铁十字勋章”数据输入错误！")},
};

QStringList CareerEditor::keysIn(bool careerFile) {
  QStringList keys;
  for (const RecordKey& row : kRecordKeys)
    if (row.inCareerFile == careerFile) keys.append(QLatin1String(row.key));
  return keys;
}

const QStringList& CareerEditor::careerKeys() {
  static const QStringList keys = keysIn(true);
  return keys;
}

const QStringList& CareerEditor::patrolKeys() {
  static const QStringList keys = keysIn(false) << kAssignQualKey;
  return keys;
}

CareerEditor::CareerEditor(EditorContext& context)
    : context_(context),
      documents_(systemDocumentsFolder()),
      listing_(systemFolderListing()),
      backups_(context.profile()),
      careers_(context.control<ChoiceCombo>(QStringLiteral("Combo15"))),
      records_(context.control<ChoiceList>(QStringLiteral("List2"))),
      assignQual_(context.control<ChoiceCheck>(QStringLiteral("Check2"))),
      confirm_(context.control<QPushButton>(QStringLiteral("Command4"))),
      restore_(std::make_unique<CareerRestore>(context, *this, backups_)),
      blink_(std::make_unique<WarningBlink>(context)) {
  for (const RecordKey& row : kRecordKeys)
    boxes_.push_back(context.control<QLineEdit>(QLatin1String(row.control)));
  context_.onChoice(careers_, [this] { careerChosen(); });
  context_.onChoice(records_, [this] { recordChosen(); });
  context_.onClick(confirm_, [this] { savePressed(); });
  keepTypedValues();
}

// The record is saved by Command4 alone: Enter in any of its boxes presses it, and values
// typed are not dropped without a question.
void CareerEditor::keepTypedValues() {
  for (QLineEdit* box : boxes_) pressOnEnter(box, confirm_);
  pressOnEnter(assignQual_, confirm_);
  context_.unsaved().add(
      {confirm_, [this] { return confirm_->isEnabled() && typedOtherThanRead(); },
       [this] { return typedValues(); }, confirm_, [this] { dropTypedValues(); }});
}

// The boxes' texts in their order, then Check2's state ("1" checked).
QStringList CareerEditor::typedValues() const {
  QStringList values;
  for (const QLineEdit* box : boxes_) values.append(box->text());
  values.append(assignQual_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  return values;
}

QStringList CareerEditor::inKeyOrder(const QStringList& career, const QStringList& patrol) {
  QStringList values;
  auto nextCareer = career.cbegin(), nextPatrol = patrol.cbegin();
  for (const RecordKey& row : kRecordKeys) {
    if (row.inCareerFile ? nextCareer == career.cend() : nextPatrol == patrol.cend()) return {};
    values.append(row.inCareerFile ? *nextCareer++ : *nextPatrol++);
  }
  if (nextPatrol == patrol.cend()) return {};
  values.append(*nextPatrol);
  return values;
}

bool CareerEditor::typedOtherThanRead() const { return typedValues() != valuesAsRead(); }

// The record's values as last read, as typedValues() gives them.
QStringList CareerEditor::valuesAsRead() const {
  QStringList values = inKeyOrder(shownCareer_, shownPatrol_);
  if (!values.isEmpty())
    values.back() = values.back() != u"No" ? QStringLiteral("1") : QStringLiteral("0");
  return values;
}

// The boxes and Check2 show the record as last read again; nothing is read.
void CareerEditor::dropTypedValues() {
  const QStringList values = valuesAsRead();
  if (values.size() != qsizetype(boxes_.size()) + 1) return;
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(values[qsizetype(i)]);
  assignQual_->setChecked(values.back() == u"1");
}

CareerEditor::~CareerEditor() = default;

// The patrol list's entries, "完成巡逻N次  任务完成后待在基地中" for the records' numbers N
// from 1, in the window's language; made once for each: each career choice lists its
// records with the same texts.
const QStringList& CareerEditor::recordEntries() {
  static QString madeFrom;
  static QStringList entries;
  const QString entry = tr("完成巡逻%1次  任务完成后待在基地中");
  if (entry != madeFrom || entries.isEmpty()) {
    entries.clear();
    for (int record = 0; record < kMaxRecords; ++record) entries.append(entry.arg(record + 1));
    madeFrom = entry;
  }
  return entries;
}

void CareerEditor::setDocumentsFolder(std::unique_ptr<DocumentsFolder> lookup) {
  documents_ = std::move(lookup);
}

void CareerEditor::scan() {
  const QString documents = documents_->path();
  prefixesLookedIn_ = documents_->prefixesLookedIn();
  scanned_ = true;
  if (!documents.isEmpty()) {
    careersRoot_ = careersRootOf(documents);
    for (const QString& name : careerFolderNames(careersRoot_, *listing_)) {
      // A pair that a crash left half replaced is whole again before anything reads it.
      completeLeftPair(context_.profile(), careersRoot_, name);
      careers_->addEntry(name);
    }
  }
  showCareersFolder();
}

namespace {

// `text` with a place to break after each separator, so that a long path wraps in a narrow
// label (a screen reader gets the text without them).
QString breakableAtSeparators(QString text) {
  return text.replace(u'/', QStringLiteral("/\u200B")).replace(u'\\', QStringLiteral("\\\u200B"));
}

// The notice of no career in the list area: word-wrapped, in a smaller font where the list's
// does not fit the area, down to kSmallest points.
class AreaNotice : public QLabel {
 public:
  explicit AreaNotice(QWidget* area) : QLabel(area), base_(area->font()) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(4);
  }
  void setNotice(const QString& text) {
    setText(text);
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    fit();
  }

 private:
  static constexpr qreal kSmallest = 6;

  void fit() {
    const QRect room = contentsRect();
    if (room.width() <= 0 || base_.pointSizeF() <= 0) return;
    QFont font = base_;
    for (qreal size = base_.pointSizeF(); size > kSmallest; size -= 0.5) {
      font.setPointSizeF(size);
      const QRect drawn = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                          Qt::TextWordWrap, text());
      if (drawn.height() <= room.height() && drawn.width() <= room.width()) break;
    }
    if (font != this->font()) setFont(font);
  }

  QFont base_;
};

}  // namespace

void CareerEditor::showCareersFolder() {
  if (!scanned_) return;  // nothing looked for yet
  const QString folder = careersRoot_.isEmpty()
                             ? tr("未找到“文档”文件夹")
                             : tr("存档文件夹：%1").arg(context_.profile().shownPath(careersRoot_));
  careers_->setToolTip(folder);
  careers_->setAccessibleDescription(folder);
  if (careers_->count() > 0) {
    if (notice_) notice_->hide();
    records_->setAccessibleDescription({});
    return;
  }
  QStringList lines{tr("未找到任何生涯存档。")};
  if (!careersRoot_.isEmpty())
    lines << tr("查找的文件夹：%1").arg(context_.profile().shownPath(careersRoot_));
  for (const QString& prefix : prefixesLookedIn_)
    lines << tr("也查找了：%1").arg(QDir::toNativeSeparators(prefix));
  const QString text = lines.join(u'\n');
  if (!notice_) {
    // In the list area, where the careers' records would be: part of List2, no control of
    // its own.
    notice_ = new AreaNotice(records_->viewport());
    auto* layout = new QVBoxLayout(records_->viewport());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(notice_);
  }
  static_cast<AreaNotice*>(notice_)->setNotice(breakableAtSeparators(text));
  notice_->setAccessibleName(text);
  records_->setAccessibleDescription(text);
  notice_->show();
}

QString CareerEditor::careerName() const { return careers_->shownText(); }

void CareerEditor::careerChosen() {
  const int chosen = careers_->selectedIndex();
  if (!context_.unsaved().settleChoice(
          confirm_, [this] { careers_->setCurrentIndex(careerOfBoxes_); },
          [this, chosen] { careers_->setCurrentIndex(chosen); }))
    return;
  careerOfBoxes_ = chosen;
  // No record is selected now (the list is refilled below), and a save must never write
  // one that is not listed.
  confirm_->setEnabled(false);
  const QString career = careers_->shownText();
  patrolFilePath_ = careersRoot_ + career + kPatrolFileInCareer;
  careerFilePath_ = careersRoot_ + career + kCareerFileInCareer;
  records_->setEntries(recordEntries(), recordCount(patrolFilePath_));
  restore_->updateButton();
}

int CareerEditor::recordCount(const QString& patrolFile) {
  static const QStringList sections = [] {
    QStringList names;
    for (int record = 0; record < kMaxRecords; ++record)
      names.append(recordSection(kPatrolPrefix, record));
    return names;
  }();
  return int(context_.profile().leadingValues(sections, QStringLiteral("startyear"), patrolFile));
}

bool CareerEditor::holdsRecordSection(const QByteArray& bytes, bool careerFile) {
  // A header as the game reads one: spaces and tabs around the name, the name in any case.
  static const auto header = [](QLatin1StringView prefix) {
    return QRegularExpression(
        QStringLiteral("^[ \\t]*\\[[ \\t]*%1 [0-9]{3}[ \\t]*\\]").arg(prefix),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
  };
  static const QRegularExpression career = header(kCareerPrefix), patrol = header(kPatrolPrefix);
  return (careerFile ? career : patrol).match(QString::fromLatin1(bytes)).hasMatch();
}

void CareerEditor::retranslate() {
  showCareersFolder();
  const QStringList& entries = recordEntries();
  for (int row = 0; row < records_->count(); ++row) records_->setEntryText(row, entries[row]);
}

void CareerEditor::recordChosen() {
  const int record = records_->selectedIndex();
  if (record < 0) return;
  if (!context_.unsaved().settleChoice(
          confirm_, [this] { records_->setCurrentRow(recordOfBoxes_); },
          [this, record] { records_->setCurrentRow(record); }))
    return;
  recordOfBoxes_ = record;
  confirm_->setEnabled(true);
  showRecord(record);
}

void CareerEditor::showRecord(int record) {
  readRecord(record);
  const QStringList values = inKeyOrder(shownCareer_, shownPatrol_);
  for (size_t i = 0; i < std::size(kRecordKeys); ++i) {
    // Records share many values (medals not won): a box that shows its value already is
    // left alone, as setText() would lay it out and tell screen readers anew.
    if (boxes_[i]->text() != values[qsizetype(i)]) boxes_[i]->setText(values[qsizetype(i)]);
  }
  assignQual_->setChecked(values.back() != u"No");
}

void CareerEditor::readRecord(int record) {
  const QString careerSection = recordSection(kCareerPrefix, record);
  const QString patrolSection = recordSection(kPatrolPrefix, record);
  shownCareer_ = context_.profile().readValues(careerSection, careerKeys(), careerFilePath_);
  shownPatrol_ = context_.profile().readValues(patrolSection, patrolKeys(), patrolFilePath_);
  shownCareerSection_ = context_.profile().holdsSection(careerSection, careerFilePath_);
  shownPatrolSection_ = context_.profile().holdsSection(patrolSection, patrolFilePath_);
}

void CareerEditor::savePressed() {
  const int record = records_->selectedIndex();
  if (record < 0 || !valuesInRange()) return;
  if (changedOnDisk(context_.profile(), recordSection(kCareerPrefix, record), careerKeys(),
                    shownCareer_, careerFilePath_, shownCareerSection_) ||
      changedOnDisk(context_.profile(), recordSection(kPatrolPrefix, record), patrolKeys(),
                    shownPatrol_, patrolFilePath_, shownPatrolSection_)) {
    // The record itself may be gone: the list is read again with it.
    relistRecords();
    showChangedOnDisk(context_.messages());
    return;
  }
  if (!backups_.makeOnce(careers_->shownText(), careerFilePath_, patrolFilePath_)) {
    context_.messages().show(tr("出错"), tr("无法备份存档，修改未保存！"));
    return;
  }
  restore_->updateButton();
  const QString careerSection = recordSection(kCareerPrefix, record);
  const QString patrolSection = recordSection(kPatrolPrefix, record);
  for (size_t i = 0; i < std::size(kRecordKeys); ++i) {
    if (leftEmpty(i)) continue;
    const RecordKey& row = kRecordKeys[i];
    const QString value = boxes_[i]->text();
    if (row.inCareerFile)
      context_.profile().writeValue(careerSection, QLatin1String(row.key), value, careerFilePath_);
    else
      context_.profile().writeValue(patrolSection, QLatin1String(row.key), value, patrolFilePath_);
  }
  context_.profile().writeValue(
      patrolSection, kAssignQualKey,
      assignQual_->isChecked() ? QStringLiteral("YES") : QStringLiteral("No"), patrolFilePath_);
  // Both files or neither, also across a crash; and never over a save the game made since the
  // check above (the backup is made already: the window left is the moves' alone).
  if (!context_.profile().commitTogether(pairRecordOf(careers_->shownText()))) {
    relistRecords();
    context_.messages().show(
        tr("提示"), tr("保存时存档被游戏或其他程序修改，修改未保存，已重新读取，请重新输入修改。"));
    return;
  }
  // The next save compares with what this one left on disk, written or not.
  readRecord(record);
}

bool CareerEditor::valuesInRange() {
  for (size_t i = 0; i < std::size(kRecordKeys); ++i) {
    const RecordKey& row = kRecordKeys[i];
    if (row.upperBound == 0 || leftEmpty(i)) continue;
    const std::optional<double> value = toNumber(boxes_[i]->text());
    if (value && *value >= 0 && *value <= row.upperBound) continue;
    context_.messages().show(tr("你出错啦！"), tr(row.firstLine) + u'\r' +
                                                   tr("请输入0-%1之间的数").arg(row.upperBound) +
                                                   u'\r' + tr("所有数据未保存！"));
    return false;
  }
  return true;
}

bool CareerEditor::leftEmpty(size_t row) const {
  return boxes_[row]->text().isEmpty() && valuesAsRead().value(qsizetype(row)).isEmpty();
}

std::vector<QStringList> CareerEditor::shownRecords(const QString& careerFile,
                                                    const QString& patrolFile, int count) {
  std::vector<QStringList> records;
  for (int record = 0; record < count; ++record) {
    const QStringList career = context_.profile().readValues(recordSection(kCareerPrefix, record),
                                                             careerKeys(), careerFile);
    const QStringList patrol = context_.profile().readValues(recordSection(kPatrolPrefix, record),
                                                             patrolKeys(), patrolFile);
    const QStringList values = inKeyOrder(career, patrol);
    QStringList shown;
    for (size_t i = 0; i < std::size(kRecordKeys); ++i)
      if (kRecordKeys[i].label) shown.append(values[qsizetype(i)]);
    shown.append(values.back() != u"No" ? tr("是") : tr("否"));
    records.push_back(shown);
  }
  return records;
}

QStringList CareerEditor::shownNames() const {
  QStringList names;
  const auto nameOn = [this](const char* label) {
    QString name = context_.control<QLabel>(QLatin1String(label))->text();
    while (name.endsWith(u'：') || name.endsWith(u':')) name.chop(1);
    return name.trimmed();
  };
  for (const RecordKey& row : kRecordKeys)
    if (row.label) names.append(nameOn(row.label));
  names.append(nameOn("Label39"));
  return names;
}

void CareerEditor::relistRecords() {
  const int record = records_->selectedIndex();
  records_->setEntries(recordEntries(), recordCount(patrolFilePath_));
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

}  // namespace brakvell
