#include "window/MyChanges.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ChangeRecord.h"
#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "career/DocumentsFolder.h"
#include "profile/ProfileDocument.h"
#include "profile/ProfileText.h"
#include "window/SettingNames.h"

namespace brakvell {

namespace {

MyChangesDialog::ChooseFile& saveChooser() {
  static MyChangesDialog::ChooseFile choose = [](QWidget* parent, const QString& title,
                                                 const QString& folder, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
  };
  return choose;
}

MyChangesDialog::ChooseFile& openChooser() {
  static MyChangesDialog::ChooseFile choose = [](QWidget* parent, const QString& title,
                                                 const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
  };
  return choose;
}

// The window's name of an entry in the window's language; the recorded one for a key that
// no control writes.
QString shownName(const ChangeRecord::Entry& entry) {
  const QString name = SettingNames::name(entry.section, entry.key, true);
  return name.isEmpty() ? entry.setting : name;
}

}  // namespace

void MyChangesDialog::setFileChoosers(ChooseFile save, ChooseFile open) {
  saveChooser() = std::move(save);
  openChooser() = std::move(open);
}

MyChangesDialog::MyChangesDialog(EditorContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      list_(new QTreeWidget(this)),
      reapply_(new QPushButton(tr("重新应用"), this)),
      export_(new QPushButton(tr("导出…"), this)),
      clear_(new QPushButton(tr("清除记录"), this)) {
  setObjectName(QStringLiteral("MyChangesDialog"));
  setWindowTitle(tr("我的修改"));
  setModal(true);
  auto* label = new QLabel(tr("本程序对basic.cfg所作的修改（最新的在前）："), this);
  label->setObjectName(QStringLiteral("ChangesLabel"));
  label->setBuddy(list_);
  list_->setObjectName(QStringLiteral("ChangesList"));
  list_->setAccessibleName(label->text());
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({tr("时间"), tr("设置"), tr("节"), tr("键"), tr("值")});

  reapply_->setObjectName(QStringLiteral("ReapplyButton"));
  export_->setObjectName(QStringLiteral("ExportButton"));
  auto* import = new QPushButton(tr("导入…"), this);
  import->setObjectName(QStringLiteral("ImportButton"));
  clear_->setObjectName(QStringLiteral("ClearButton"));
  auto* close = new QPushButton(tr("关闭"), this);
  close->setObjectName(QStringLiteral("CloseButton"));
  close->setDefault(true);
  for (QPushButton* button : {reapply_, export_, import, clear_}) button->setAutoDefault(false);
  connect(reapply_, &QPushButton::clicked, this, &MyChangesDialog::reapplyPressed);
  connect(export_, &QPushButton::clicked, this, &MyChangesDialog::exportPressed);
  connect(import, &QPushButton::clicked, this, &MyChangesDialog::importPressed);
  connect(clear_, &QPushButton::clicked, this, &MyChangesDialog::clearPressed);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {reapply_, export_, import, clear_}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(680, 380);
  fill();
}

void MyChangesDialog::fill() {
  list_->clear();
  const std::vector<ChangeRecord::Entry>& entries = context_.record().entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const QString time = entry->time.toString(ChangeRecord::kTimeFormat);
    if (entry->restore)
      list_->addTopLevelItem(new QTreeWidgetItem({time, tr("恢复默认设置"), {}, {}, {}}));
    else
      list_->addTopLevelItem(
          new QTreeWidgetItem({time, shownName(*entry), entry->section, entry->key, entry->value}));
  }
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  const bool any = context_.record().holdsChanges();
  reapply_->setEnabled(any);
  export_->setEnabled(any);
  clear_->setEnabled(!entries.empty());
}

// One reaction, one replacement of the file; a key that holds its value already is left
// alone, so that the count says what changed.
void MyChangesDialog::reapplyPressed() {
  std::vector<ChangeRecord::Entry> pending;
  // A failed write has had its message.
  const bool wrote = context_.react([&] {
    ProfileStore& profile = context_.profile();
    if (!profile.requireReadable(kSettingsFile)) return;
    for (const ChangeRecord::Entry& entry : context_.record().entries()) {
      if (entry.restore ||
          profile.readValue(entry.section, entry.key, kSettingsFile) == entry.value)
        continue;
      pending.push_back(entry);
      profile.writeValue(entry.section, entry.key, entry.value, kSettingsFile);
    }
  });
  if (wrote)
    context_.messages().show(
        tr("提示"), pending.empty() ? tr("所有设置都已是记录中的值，没有需要重新应用的修改。")
                                    : tr("已重新应用%1项修改。").arg(pending.size()));
  fill();
}

void MyChangesDialog::exportPressed() {
  const QString path = saveChooser()(this, tr("导出预设"), standardDocumentsFolder(),
                                     tr("预设文件 (*.ini *.cfg);;所有文件 (*)"));
  if (path.isEmpty()) return;
  // clang-format off
  const QString comment = tr("; BRAKVELL预设：游戏data/cfg/basic.cfg中的设置，可在BRAKVELL的“我的修改”中用“导入…”应用");
  // clang-format on
  ProfileDocument preset(toCodePage(comment).value_or(QByteArray("; BRAKVELL")) + "\r\n");
  for (const ChangeRecord::Entry& entry : context_.record().entries()) {
    const auto section = toCodePage(entry.section), key = toCodePage(entry.key),
               value = toCodePage(entry.value);
    if (!entry.restore && section && key && value) preset.setValue(*section, *key, *value);
  }
  QString reason;
  if (!context_.profile().writeFile(path, preset.bytes(), &reason))
    context_.messages().show(
        tr("出错"), tr("无法导出预设：%1\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void MyChangesDialog::importPressed() {
  const QString path = openChooser()(this, tr("导入预设"), standardDocumentsFolder(),
                                     tr("预设文件 (*.ini *.cfg);;所有文件 (*)"));
  if (!path.isEmpty()) importFrom(path);
  fill();
}

void MyChangesDialog::importFrom(const QString& path) {
  const FileRead read = context_.profile().readFile(path);
  if (read.kind != FileRead::Kind::Read || read.bytes.size() > kMostPresetBytes ||
      !isProfileText(read.bytes)) {
    context_.messages().show(
        tr("出错"), tr("无法导入：%1\n这不是设置文件，或者文件过大（最大1 MB）。设置未改变。")
                        .arg(QDir::toNativeSeparators(path)));
    return;
  }
  const ProfileDocument preset(read.bytes);
  std::vector<SettingDifference> differences;
  QStringList leftOut;
  // In one reaction, whose reads share one read of the settings file.
  context_.react([&] {
    for (const ProfileDocument::KeyName& name : preset.keyNames()) {
      const QString section = fromCodePage(name.section), key = fromCodePage(name.key);
      // The sections the editor itself writes are the only ones a preset may change.
      if (!SettingNames::writtenSection(section)) {
        leftOut << QStringLiteral("[%1] %2").arg(section, key);
        continue;
      }
      const auto value = preset.value(name.section, name.key);
      const QString then = value ? fromCodePage(*value) : QString();
      const QString now = context_.profile().readValue(section, key, kSettingsFile);
      if (now != then)
        differences.push_back({section, key, SettingNames::name(section, key, true), now, then});
    }
  });
  if (differences.empty()) {
    context_.messages().show(tr("提示"),
                             tr("预设中的设置与现在的相同，没有需要修改的。设置未改变。"));
    return;
  }
  DifferencesDialog look(tr("导入预设"), tr("导入将修改以下设置："), tr("预设中的值"), tr("应用"),
                         differences, this);
  look.setObjectName(QStringLiteral("ImportDialog"));
  look.addLeftOut(tr("以下键不属于本程序修改的设置，不会导入："), leftOut);
  if (look.exec() != QDialog::Accepted) return;
  // What it writes joins the record, as every write of the editor does.
  context_.react([&] {
    for (const SettingDifference& difference : differences)
      context_.profile().writeValue(difference.section, difference.key, difference.then,
                                    kSettingsFile);
  });
}

void MyChangesDialog::clearPressed() {
  QMessageBox question(QMessageBox::Question, tr("清除记录"),
                       tr("清除记录后，我的修改中将不再列出这些修改，也无法重新应用它们。设置文件不"
                          "会改变。确定要清除吗？"),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.setObjectName(QStringLiteral("ClearQuestion"));
  question.setDefaultButton(QMessageBox::No);
  if (question.exec() != QMessageBox::Yes) return;
  context_.record().clear();
  fill();
}

void showMyChanges(EditorContext& context, QWidget* parent) {
  MyChangesDialog dialog(context, parent);
  dialog.exec();
}

}  // namespace brakvell
