// The demo game folder's careers as the game writes them: every patrol record has its
// career section, so that every record shows its renown and saves as it stands.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerEditor.h"
#include "support/CareerFixtures.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

namespace brakvell {
namespace {

// The window on a scratch copy of the demo, its backups in a scratch home.
struct DemoWindow {
  test::ScratchHome home;
  test::ScratchWindow window;
};

TEST(DemoCareers, EveryRecordHasItsCareerSectionAndSavesAsItStands) {
  DemoWindow demo;
  test::ScratchWindow& window = demo.window;
  window.form.career().scan();
  auto* careers = window.control<ChoiceCombo>("Combo15");
  ASSERT_GE(careers->count(), 2);
  for (int career = 0; career < careers->count(); ++career) {
    const QString name = careers->itemText(career);
    SCOPED_TRACE(name.toStdString());
    window.choose("Combo15", name);
    auto* records = window.control<ChoiceList>("List2");
    ASSERT_GE(records->count(), 2) << "the demo shows more than one patrol";
    const QString careerFile = window.careerFolder(name) + "/careers.cfg";
    const QString patrolFile = window.careerFolder(name) + "/patrols.cfg";
    for (int record = 0; record < records->count(); ++record) {
      SCOPED_TRACE(record);
      const QString section = QStringLiteral("CAREER %1").arg(record, 3, 10, QChar(u'0'));
      ProfileStore profile;
      EXPECT_TRUE(profile.holdsSection(section, careerFile));
      EXPECT_FALSE(profile.readValue(section, "Renown", careerFile).isEmpty());
      test::chooseRow(records, record);
      EXPECT_EQ(window.control<QLineEdit>("Text5")->text(),
                profile.readValue(section, "Renown", careerFile));

      const QByteArray careersBefore = test::readBytes(careerFile);
      test::click(window.control<QPushButton>("Command4"));
      EXPECT_TRUE(window.messages.take().empty());
      EXPECT_EQ(test::readBytes(careerFile), careersBefore) << "nothing typed, nothing new";
      EXPECT_EQ(profile.readValue(QStringLiteral("PATROL %1").arg(record, 3, 10, QChar(u'0')),
                                  "AssignQual", patrolFile),
                "YES");
    }
  }
}

}  // namespace
}  // namespace brakvell
