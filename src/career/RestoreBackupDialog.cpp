#include "career/RestoreBackupDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brakvell {

RestoreBackupDialog::RestoreBackupDialog(const std::vector<Entry>& entries, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), restore_(new QPushButton(this)) {
  setObjectName(QStringLiteral("RestoreBackupDialog"));
  setWindowTitle(tr("恢复备份"));
  setModal(true);

  auto* label = new QLabel(tr("选择要恢复的备份："), this);
  label->setObjectName(QStringLiteral("BackupListLabel"));
  label->setBuddy(list_);
  list_->setObjectName(QStringLiteral("BackupList"));
  // A list view takes no name from its label's buddy: a screen reader would announce none.
  list_->setAccessibleName(label->text());
  for (const Entry& entry : entries) {
    const QString madeAt = entry.madeAt.isValid()
                               ? entry.madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                               : entry.name;
    list_->addItem(tr("%1    共%2条巡逻记录").arg(madeAt).arg(entry.patrolRecords));
  }
  if (list_->count() > 0) list_->setCurrentRow(0);

  restore_->setObjectName(QStringLiteral("RestoreButton"));
  restore_->setText(tr("恢复"));
  restore_->setDefault(true);
  restore_->setEnabled(list_->currentRow() >= 0);
  auto* cancel = new QPushButton(tr("取消"), this);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  connect(list_, &QListWidget::currentRowChanged, restore_,
          [this](int row) { restore_->setEnabled(row >= 0); });
  connect(restore_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(restore_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  list_->setFocus();
}

int RestoreBackupDialog::chosenEntry() const {
  return result() == QDialog::Accepted ? list_->currentRow() : -1;
}

}  // namespace brakvell
