// A career or patrol file far larger than any career has (a sparse one, which takes no disk
// and which no test reads whole): the editor takes the way of a file it cannot read.
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/CareerFixtures.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::growSparse;
using test::readBytes;

constexpr qint64 kHuge = qint64(100) << 30;

class HugeCareerFiles : public test::CareerTest {
 protected:
  void SetUp() override { window.addCareer("Kaleun", test::careerFile(2), test::patrolFile(2)); }
  QString careers() const { return window.careerFilePath("Kaleun"); }
  QString patrols() const { return window.patrolFilePath("Kaleun"); }
};

// The record is listed from the patrol file and shown without its career values; its save
// is refused with a message, and neither file changes.
TEST_F(HugeCareerFiles, AHugeCareerFileShowsNoValuesAndIsNotWritten) {
  growSparse(careers(), kHuge);
  window.scan();
  window.choose("Combo15", "Kaleun");
  ChoiceList* records = window.control<ChoiceList>("List2");
  ASSERT_EQ(records->count(), 2);

  test::chooseRow(records, 1);

  EXPECT_EQ(window.control<QLineEdit>("Text5")->text(), "") << "the renown, from the career file";
  EXPECT_EQ(window.control<QLineEdit>("Text6")->text(), "1") << "from the patrol file";
  test::replaceText(window.control<QLineEdit>("Text5"), "100");
  test::click(window.control<QPushButton>("Command4"));

  const std::vector<test::Message> shown = window.messages.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "出错");
  EXPECT_EQ(QFileInfo(careers()).size(), kHuge);
  EXPECT_EQ(readBytes(patrols()), test::patrolFile(2));
}

TEST_F(HugeCareerFiles, AHugePatrolFileListsNoRecord) {
  growSparse(patrols(), kHuge);
  window.scan();

  window.choose("Combo15", "Kaleun");

  EXPECT_EQ(window.control<ChoiceList>("List2")->count(), 0);
  EXPECT_FALSE(window.control<QPushButton>("Command4")->isEnabled());
  EXPECT_EQ(window.messages.take(), std::vector<test::Message>{});
  EXPECT_EQ(QFileInfo(patrols()).size(), kHuge);
  EXPECT_EQ(readBytes(careers()), test::careerFile(2));
}

}  // namespace
}  // namespace brakvell
