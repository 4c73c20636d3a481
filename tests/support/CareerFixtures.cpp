#include "support/CareerFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "career/CareerEditor.h"

namespace brakvell::test {

ScratchHome::ScratchHome() : previousHome_(qgetenv("HOME")) {
  EXPECT_TRUE(dir_.isValid());
  QStandardPaths::setTestModeEnabled(true);
  qputenv("HOME", QFile::encodeName(dir_.path()));
#ifdef Q_OS_WIN
  // Windows takes the application data folder from the shell, not from HOME: a name of
  // this home's own gives every test, and every test process, a folder of its own.
  previousName_ = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QFileInfo(dir_.path()).fileName());
#endif
}

ScratchHome::~ScratchHome() {
#ifdef Q_OS_WIN
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
  QCoreApplication::setApplicationName(previousName_);
#endif
  qputenv("HOME", previousHome_);
  QStandardPaths::setTestModeEnabled(false);
}

QByteArray patrolFile(int count, int gap) {
  QByteArray out = "\n[INIT]\nPatrols=" + QByteArray::number(count) + "\nSize=75\n";
  for (int n = 0; n < count; ++n) {
    out += "\n[PATROL " + QByteArray::number(n).rightJustified(3, '0') + "]\n";
    out += "PatrolNumber=" + QByteArray::number(n) + "\n";
    if (n != gap) out += "StartYear=" + QByteArray::number(1939 + n % 7) + "\n";
    out += "PromotionsNb=" + QByteArray::number(n) + "\n";
    const char* medals[] = {"NbMedalsWounded", "NbMedalsUboat",  "NbMedalsFront",
                            "NbMedalsKnights", "NbMedalsGerman", "NbMedals1stCross",
                            "NbMedals2ndCross"};
    for (int m = 0; m < 7; ++m)
      out += QByteArray(medals[m]) + "=" + QByteArray::number(n + m + 1) + "\n";
    out += "AssignQual=Yes\nFlotilla=905\n";
  }
  return out;
}

QByteArray careerFile(int count) {
  QByteArray out = "\n[INIT]\nCareers=" + QByteArray::number(count) + "\n";
  for (int n = 0; n < count; ++n) {
    out += "\n[CAREER " + QByteArray::number(n).rightJustified(3, '0') + "]\n";
    out += "CareerNumber=" + QByteArray::number(n) + "\n";
    out += "Renown=" + QByteArray::number(100 * n) + ".5\n";
    out += "PlayerRank=10\n";
  }
  return out;
}

QByteArray withValues(const QByteArray& bytes, const QByteArray& section, const KeyValues& values) {
  QList<QByteArray> lines = bytes.split('\n');
  KeyValues missing = values;
  bool inSection = false;
  for (QByteArray& line : lines) {
    const bool cr = line.endsWith('\r');
    const QByteArray content = cr ? line.chopped(1) : line;
    if (content.startsWith('[')) {
      inSection = content.trimmed() == "[" + section + "]";
      continue;
    }
    if (!inSection) continue;
    const QByteArray key = content.left(content.indexOf('='));
    for (qsizetype i = 0; i < missing.size(); ++i) {
      if (key.compare(missing[i].first, Qt::CaseInsensitive) != 0) continue;
      line = key + "=" + missing[i].second + (cr ? "\r" : "");
      missing.removeAt(i);
      break;
    }
  }
  for (const auto& [key, value] : missing)
    ADD_FAILURE() << "no key " << key.toStdString() << " in [" << section.toStdString() << "]";
  return lines.join('\n');
}

CareerWindow::CareerWindow() : ScratchWindow(ScratchGame::Contents::Empty) {
  QDir().mkpath(careersRoot());
}

void CareerWindow::addCareer(const QString& name, const QByteArray& careers,
                             const QByteArray& patrols) const {
  QDir().mkpath(careerFolder(name));
  if (!careers.isNull()) writeBytes(careerFilePath(name), careers);
  if (!patrols.isNull()) writeBytes(patrolFilePath(name), patrols);
}

void CareerWindow::scan() { form.career().scan(); }

}  // namespace brakvell::test
