// The list of a career's backups from which the player picks the one to restore, with what
// the chosen one would change.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "career/CareerBackups.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace brakvell {

class RestoreBackupDialog : public QDialog {
  Q_OBJECT
 public:
  struct Entry {
    QDateTime madeAt;  // invalid when the folder's name holds no date
    QString name;      // the folder's name, shown in place of such a date
    int patrolRecords;
    CareerBackups::Reason madeBefore = CareerBackups::Reason::Unknown;
    bool original = false;
  };
  // The lines that say how the entry at a row differs from the current files.
  using Difference = std::function<QStringList(int row)>;

  // `entries` in the order shown, the last made first; the first one is chosen. Under the
  // list, `difference` of the chosen entry.
  RestoreBackupDialog(const std::vector<Entry>& entries, QWidget* parent,
                      Difference difference = {});

  // The entry chosen when 恢复 was pressed, or -1.
  int chosenEntry() const;

 private:
  void showDifference(int row);

  QListWidget* list_;
  QLabel* difference_;
  QPushButton* restore_;
  Difference differenceOf_;
};

}  // namespace brakvell
