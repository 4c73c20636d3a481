// 我的修改: the record of the player's changes to the settings file, applied again in one
// click, saved as a preset file and a preset applied from one, or forgotten.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

#include "window/SettingsDifferences.h"

class QPushButton;
class QTreeWidget;

namespace brakvell {

class EditorContext;

class MyChangesDialog : public QDialog {
  Q_OBJECT
 public:
  // Where a preset is saved to or read from: the file dialogs, or a test's choice. Each gets
  // the dialog, its title, the folder it opens in and the filter; empty for none chosen.
  using ChooseFile = std::function<QString(QWidget* parent, const QString& title,
                                           const QString& folder, const QString& filter)>;
  static void setFileChoosers(ChooseFile save, ChooseFile open);

  MyChangesDialog(EditorContext& context, QWidget* parent);

  // A preset's largest size: every key of the settings file takes some 14 kB.
  static constexpr qint64 kMostPresetBytes = qint64(1) << 20;

 private:
  void fill();
  void reapplyPressed();
  void exportPressed();
  void importPressed();
  void clearPressed();
  // The preset at `path` applied after a look at what it changes.
  void importFrom(const QString& path);

  EditorContext& context_;
  QTreeWidget* list_;
  QPushButton* reapply_;
  QPushButton* export_;
  QPushButton* clear_;
};

// Opens 我的修改 from the button beside the language switch.
void showMyChanges(EditorContext& context, QWidget* parent);

}  // namespace brakvell
