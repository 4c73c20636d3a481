// Career saves: career folders, patrol list, record view and checked save (the restore from
// a backup: CareerRestore.h; the warning's blink: WarningBlink.h).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "career/CareerBackups.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brakvell {

class EditorContext;
class ChoiceCheck;
class ChoiceCombo;
class ChoiceList;
class CareerRestore;
class DocumentsFolder;
class FolderListing;
class WarningBlink;

class CareerEditor {
  Q_DECLARE_TR_FUNCTIONS(CareerEditor)

 public:
  explicit CareerEditor(EditorContext& context);
  ~CareerEditor();

  // Replaces the documents folder lookup; takes effect at the next scan().
  void setDocumentsFolder(std::unique_ptr<DocumentsFolder> lookup);

  // Lists the career folders in Combo15, whose tooltip and accessible description then name
  // the careers folder; with no career found, the list area says so and names the folder
  // and the prefixes looked in. The start-up sequence does this first of all, before it
  // looks for the settings file.
  void scan();

  // The careers root (the documents folder's careers folder), and the career and patrol
  // files of the career chosen last.
  const QString& careersRoot() const { return careersRoot_; }
  const QString& careerFilePath() const { return careerFilePath_; }
  const QString& patrolFilePath() const { return patrolFilePath_; }

  // The patrol list's entries in the window's language, its selection kept.
  void retranslate();

  // The career chosen last, as Combo15 shows it.
  QString careerName() const;
  // The lookup of career folders the scan uses.
  const FolderListing& listing() const { return *listing_; }
  // The number of records the patrol list shows for `patrolFile`.
  int recordCount(const QString& patrolFile);
  // True when `bytes` hold a record section of the career file (`careerFile`, "CAREER nnn")
  // or of the patrol file ("PATROL nnn"), as a record's sections are named.
  static bool holdsRecordSection(const QByteArray& bytes, bool careerFile);
  // Lists the chosen career's records afresh; the record chosen before is shown again
  // when it is still there.
  void relistRecords();

  // What the record view shows of each of the first `count` records of a career's two files:
  // the texts of the boxes shown, then Check2's state, in the order of shownNames().
  std::vector<QStringList> shownRecords(const QString& careerFile, const QString& patrolFile,
                                        int count);
  // The names of those values, as their labels on the window say them.
  QStringList shownNames() const;

 private:
  // One key of a record: its box, its file and its bound.
  struct RecordKey;
  static const RecordKey kRecordKeys[];
  // The record keys of one file, in their order; the patrol file's end with AssignQual.
  static QStringList keysIn(bool careerFile);
  static const QStringList& careerKeys();
  static const QStringList& patrolKeys();
  static const QStringList& recordEntries();

  // The careers folder on Combo15, and the notice of no career in the list area.
  void showCareersFolder();
  void careerChosen();  // choice in Combo15
  void recordChosen();  // choice in List2
  // Reads the record into the boxes and Check2, keeping the values as read.
  void showRecord(int record);
  void readRecord(int record);
  void savePressed();  // press of Command4
  // Values typed and not saved: Enter saves them, and the question before they are dropped.
  void keepTypedValues();
  QStringList typedValues() const;
  // The values read of a record's career and patrol keys, in the order of its keys, with
  // AssignQual's last; empty when either is short (nothing read yet).
  static QStringList inKeyOrder(const QStringList& career, const QStringList& patrol);
  QStringList valuesAsRead() const;
  bool typedOtherThanRead() const;
  void dropTypedValues();
  bool valuesInRange();
  // True when the box of the record key `row` is empty and the key was empty when read (a
  // record without its career section): such a key is neither checked nor written.
  bool leftEmpty(size_t row) const;

  EditorContext& context_;
  std::unique_ptr<DocumentsFolder> documents_;
  std::unique_ptr<FolderListing> listing_;
  CareerBackups backups_;
  QString careersRoot_;
  QStringList prefixesLookedIn_;
  bool scanned_ = false;
  QString careerFilePath_;
  QString patrolFilePath_;

  ChoiceCombo* careers_;
  ChoiceList* records_;
  ChoiceCheck* assignQual_;
  QPushButton* confirm_;
  std::unique_ptr<CareerRestore> restore_;
  std::unique_ptr<WarningBlink> blink_;
  QLabel* notice_ = nullptr;       // in List2's area, while no career is found
  std::vector<QLineEdit*> boxes_;  // one per record key, in their order
  // The record's values in each file as last read: a save writes only over these.
  QStringList shownCareer_;
  QStringList shownPatrol_;
  // Whether the record's sections were there when it was shown.
  bool shownCareerSection_ = false;
  bool shownPatrolSection_ = false;
  // The career and the record chosen last, whose values the boxes show while Command4 is
  // enabled.
  int careerOfBoxes_ = -1;
  int recordOfBoxes_ = -1;
};

}  // namespace brakvell
