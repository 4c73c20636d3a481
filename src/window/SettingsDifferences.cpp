/*
 * Compares two settings files by their parsed keys, not their bytes, so a change of layout or key
 * order alone gives no difference. settingsDifferences() yields one row for each key whose value
 * differs, and DifferencesDialog shows those rows and returns the player's choice as the dialog's
 * result. The dialog itself writes nothing.
 */
#include "window/SettingsDifferences.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "profile/ProfileDocument.h"
#include "profile/ProfileText.h"
#include "window/SettingNames.h"

namespace brakvell {

namespace {

// A missing key and an empty value both read as an empty string, so adding or dropping a key
// without a value is no difference.
QString valueIn(const ProfileDocument& document, const ProfileDocument::KeyName& name) {
  const auto value = document.value(name.section, name.key);
  return value ? fromCodePage(*value) : QString();
}

// Lower case makes spellings that differ only in case one key. The line break keeps the pairs
// apart: "ab" with "c" would otherwise equal "a" with "bc".
QByteArray nameOf(const ProfileDocument::KeyName& name) {
  return (name.section + '\n' + name.key).toLower();
}

}  // namespace

std::vector<SettingDifference> settingsDifferences(const QByteArray& now, const QByteArray& then) {
  const ProfileDocument before(now), after(then);
  std::vector<SettingDifference> differences;
  QSet<QByteArray> seen;
  const auto compare = [&](const ProfileDocument::KeyName& name) {
    // A name is looked up in both files at once, so one visit settles it; repeats, and keys the
    // first pass met, are skipped here.
    if (seen.contains(nameOf(name))) return;
    seen.insert(nameOf(name));
    const QString a = valueIn(before, name), b = valueIn(after, name);
    if (a == b) return;
    const QString section = fromCodePage(name.section), key = fromCodePage(name.key);
    differences.push_back({section, key, SettingNames::name(section, key, true), a, b});
  };
  for (const auto& name : before.keyNames()) compare(name);
  for (const auto& name : after.keyNames()) compare(name);
  return differences;
}

DifferencesDialog::DifferencesDialog(const QString& title, const QString& intro,
                                     const QString& thenHeader, const QString& confirm,
                                     const std::vector<SettingDifference>& differences,
                                     QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget(this)) {
  setWindowTitle(title);
  setModal(true);
  auto* label = new QLabel(intro, this);
  label->setObjectName(QStringLiteral("DifferencesLabel"));
  label->setWordWrap(true);
  label->setBuddy(list_);
  list_->setObjectName(QStringLiteral("DifferencesList"));
  list_->setAccessibleName(intro);
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({tr("设置"), tr("节"), tr("键"), tr("现在的值"), thenHeader});
  // The tree owns the items once they are added.
  for (const SettingDifference& difference : differences)
    list_->addTopLevelItem(new QTreeWidgetItem(
        {difference.setting, difference.section, difference.key, difference.now, difference.then}));
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));

  auto* apply = new QPushButton(confirm, this);
  apply->setObjectName(QStringLiteral("ConfirmButton"));
  // A push button in a dialog is auto-default unless told otherwise, and would take Enter when
  // focused; only the cancel button may have it.
  apply->setAutoDefault(false);
  auto* cancel = new QPushButton(tr("取消"), this);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  cancel->setDefault(true);
  connect(apply, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->setObjectName(QStringLiteral("buttons"));
  buttons->addStretch();
  buttons->addWidget(apply);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(640, 360);
  // A key pressed as soon as the dialog opens thus cancels instead of confirming.
  cancel->setFocus();
}

void DifferencesDialog::addLeftOut(const QString& intro, const QStringList& keys) {
  if (keys.isEmpty()) return;
  auto* label = new QLabel(intro, this);
  label->setObjectName(QStringLiteral("LeftOutLabel"));
  label->setWordWrap(true);
  auto* list = new QTreeWidget(this);
  list->setObjectName(QStringLiteral("LeftOutList"));
  list->setAccessibleName(intro);
  list->setRootIsDecorated(false);
  list->setHeaderHidden(true);
  for (const QString& key : keys) list->addTopLevelItem(new QTreeWidgetItem({key}));
  label->setBuddy(list);
  // The positions below rest on the constructor's order: label 0, list 1, buttons 2. The new label
  // and list take 2 and 3, and the buttons move to 4. A further call would put its pair above the
  // earlier one.
  auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
  layout->insertWidget(2, label);
  layout->insertWidget(3, list);
}

}  // namespace brakvell
