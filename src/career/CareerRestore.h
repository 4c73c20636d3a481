// The saves page's restore of a career from one of the backups the program made: the
// restore button, its state, the choice of a backup and the restore itself.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "career/CareerBackups.h"

class QPushButton;

namespace brakvell {

class CareerEditor;
class EditorContext;
struct FilesWriteFailure;

class CareerRestore {
  Q_DECLARE_TR_FUNCTIONS(CareerRestore)

 public:
  // The restore of the career `editor` has chosen; the backups are `editor`'s.
  CareerRestore(EditorContext& context, CareerEditor& editor, CareerBackups& backups);

  // Enabled while the chosen career has a backup the program made.
  void updateButton();

 private:
  void restorePressed();  // press of RestoreBackupButton
  void restore(const CareerBackups::Backup& backup);
  // How `backup` differs from the current files, in a few lines: the number of patrol
  // records now and then, then each record whose shown values differ (five at most, then
  // "…"), with the values now and then.
  QStringList differenceLines(const CareerBackups::Backup& backup);
  // The message on a failed writeFiles().
  QString writeFailureText(const FilesWriteFailure& failure, const QString& career) const;

  EditorContext& context_;
  CareerEditor& editor_;
  CareerBackups& backups_;
  QPushButton* button_;
};

}  // namespace brakvell
