// The list of a career's backups from which the player picks the one to restore.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <vector>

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
  };

  // `entries` in the order shown, the last made first; the first one is chosen.
  RestoreBackupDialog(const std::vector<Entry>& entries, QWidget* parent);

  // The entry chosen when 恢复 was pressed, or -1.
  int chosenEntry() const;

 private:
  QListWidget* list_;
  QPushButton* restore_;
};

}  // namespace brakvell
