// Career folders, patrol and career files, and a window whose careers lie in a scratch
// folder, for the career editor's tests.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include "career/DocumentsFolder.h"
#include "support/WindowTest.h"

namespace brakvell::test {

// Qt's test mode with HOME in a temporary folder while it lives: the application data
// folder (the career backups) and the platform's documents folder are inside it.
class ScratchHome {
 public:
  ScratchHome();
  ~ScratchHome();
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray previousHome_;
  QString previousName_;
};

// A patrol file (LF) with records PATROL 000 to PATROL <count - 1>; record n has
// StartYear (except the record `gap`), PromotionsNb = n, NbMedalsWounded = n + 1, ...,
// NbMedals2ndCross = n + 7 and AssignQual=Yes.
QByteArray patrolFile(int count, int gap = -1);
// A career file (LF) with records CAREER 000 to CAREER <count - 1>; Renown = 100 * n + 0.5.
QByteArray careerFile(int count);

// `bytes` with the values of existing keys of `section` replaced, each line keeping its
// line ending; a key that is not there fails the test.
using KeyValues = QList<QPair<QByteArray, QByteArray>>;
QByteArray withValues(const QByteArray& bytes, const QByteArray& section, const KeyValues& values);

// The window as the career editor's tests drive it: on an empty scratch game folder whose
// careers root exists and is empty, with HOME in a scratch folder too; nothing scanned yet.
class CareerWindow : public ScratchWindow {
 public:
  CareerWindow();
  QString documentsFolder() const { return game.documentsPath(); }
  QString careerFilePath(const QString& name) const { return careerFolder(name) + "/careers.cfg"; }
  QString patrolFilePath(const QString& name) const { return careerFolder(name) + "/patrols.cfg"; }
  // A career folder holding the given files; a null array leaves that file out.
  void addCareer(const QString& name, const QByteArray& careers, const QByteArray& patrols) const;
  void scan();

  ScratchHome home;
};

using CareerTest = WindowTest<CareerWindow>;

}  // namespace brakvell::test
