// Career saves: career folders, patrol list, record view and checked save.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "career/CareerBackups.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace brakvell {

class EditorContext;
class ChoiceCheck;
class ChoiceCombo;
class ChoiceList;
class DocumentsFolder;
class FolderListing;

class CareerEditor {
 public:
  explicit CareerEditor(EditorContext& context);
  ~CareerEditor();

  // Replaces the documents folder lookup; takes effect at the next scan().
  void setDocumentsFolder(std::unique_ptr<DocumentsFolder> lookup);

  // Lists the career folders in Combo15. The start-up sequence does this first of all,
  // before it looks for the settings file.
  void scan();

  // The careers root (the documents folder's careers folder), and the career and patrol
  // files of the career chosen last.
  const QString& careersRoot() const { return careersRoot_; }
  const QString& careerFilePath() const { return careerFilePath_; }
  const QString& patrolFilePath() const { return patrolFilePath_; }

  // The patrol list's entries in the window's language, its selection kept.
  void retranslate();

 private:
  void chooseCareer();  // choice in Combo15
  void chooseRecord();  // choice in List2
  // Reads the record into the boxes and Check2, keeping the values as read.
  void showRecord(int record);
  void readRecord(int record);
  void save();   // press of Command4
  void blink();  // tick of Timer1
  bool valuesInRange();
  // The number of records the patrol list shows for `patrolFile`.
  int recordCount(const QString& patrolFile);
  // Lists the chosen career's records afresh; the record chosen before is shown again
  // when it is still there.
  void relistRecords();
  void chooseBackup();  // press of RestoreBackupButton
  void restore(const CareerBackups::Backup& backup);
  // Enabled while the chosen career has a backup the program made.
  void updateRestoreButton();

  EditorContext& context_;
  std::unique_ptr<DocumentsFolder> documents_;
  std::unique_ptr<FolderListing> listing_;
  CareerBackups backups_;
  QString careersRoot_;
  QString careerFilePath_;
  QString patrolFilePath_;

  ChoiceCombo* careers_;
  ChoiceList* records_;
  ChoiceCheck* assignQual_;
  QPushButton* confirm_;
  QPushButton* restoreBackup_;
  QLabel* warning_;
  QTimer* blinkTimer_;
  std::vector<QLineEdit*> boxes_;  // one per record key, in their order
  // The record's values in each file as last read: a save writes only over these.
  QStringList shownCareer_;
  QStringList shownPatrol_;
};

}  // namespace brakvell
