#include "career/RestoreBackupDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace brakvell {

namespace {

// When the backup was made and what made it, as its entry starts.
QString madeText(const RestoreBackupDialog::Entry& entry) {
  QStringList parts{entry.madeAt.isValid()
                        ? entry.madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                        : entry.name};
  // Backups made before the reason was kept say nothing of it.
  if (entry.madeBefore == CareerBackups::Reason::Save)
    parts << RestoreBackupDialog::tr("保存前");
  else if (entry.madeBefore == CareerBackups::Reason::Restore)
    parts << RestoreBackupDialog::tr("恢复前");
  if (entry.original) parts << RestoreBackupDialog::tr("最初的存档，始终保留");
  return parts.join(QStringLiteral("    "));
}

}  // namespace

RestoreBackupDialog::RestoreBackupDialog(const std::vector<Entry>& entries, QWidget* parent,
                                         Difference difference)
    : QDialog(parent),
      list_(new QListWidget(this)),
      difference_(new QLabel(this)),
      restore_(new QPushButton(this)),
      differenceOf_(std::move(difference)) {
  setObjectName(QStringLiteral("RestoreBackupDialog"));
  setWindowTitle(tr("恢复备份"));
  setModal(true);

  auto* label = new QLabel(tr("选择要恢复的备份："), this);
  label->setObjectName(QStringLiteral("BackupListLabel"));
  label->setBuddy(list_);
  list_->setObjectName(QStringLiteral("BackupList"));
  // A list view takes no name from its label's buddy: a screen reader would announce none.
  list_->setAccessibleName(label->text());
  for (const Entry& entry : entries)
    list_->addItem(tr("%1    共%2条巡逻记录").arg(madeText(entry)).arg(entry.patrolRecords));
  // Wide enough for its longest entry, beside a scroll bar: no entry is cut off.
  list_->setMinimumWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() +
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_));

  // Selectable, so that the keyboard reaches it and a screen reader reads it line by line.
  difference_->setObjectName(QStringLiteral("BackupDifference"));
  difference_->setWordWrap(true);
  difference_->setTextFormat(Qt::PlainText);
  difference_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  difference_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  restore_->setObjectName(QStringLiteral("RestoreButton"));
  restore_->setText(tr("恢复"));
  restore_->setDefault(true);
  auto* cancel = new QPushButton(tr("取消"), this);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    restore_->setEnabled(row >= 0);
    showDifference(row);
  });
  connect(restore_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  if (list_->count() > 0) list_->setCurrentRow(0);
  restore_->setEnabled(list_->currentRow() >= 0);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(restore_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(difference_);
  layout->addLayout(buttons);
  list_->setFocus();
}

void RestoreBackupDialog::showDifference(int row) {
  const QString text = row >= 0 && differenceOf_ ? differenceOf_(row).join(u'\n') : QString();
  difference_->setText(text);
  // Read with the list, as its description, when the choice moves.
  list_->setAccessibleDescription(text);
}

int RestoreBackupDialog::chosenEntry() const {
  return result() == QDialog::Accepted ? list_->currentRow() : -1;
}

}  // namespace brakvell
