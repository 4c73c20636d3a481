// Gun choices whose writes fail (a read-only settings file): the message, and the list that
// was changed shows the file's value again, without writing anything.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/EquipmentWindow.h"
#include "support/ExpectedMessages.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::Message;

const QByteArray kFile = "[AMMO_TYPE4]\nYear=1940\nMonth=5\nAP=100\nHE=200\n";

// A choice on the gun page, and how the page shows the file afterwards.
struct DateChoice {
  const char* name;
  const char* list;
  const char* entry;
};

void PrintTo(const DateChoice& c, std::ostream* out) { *out << c.name; }

class FailedGunWrite : public ::testing::TestWithParam<DateChoice> {
 protected:
  FailedGunWrite() {
    test::chooseText(window.control<ChoiceCombo>("Combo9"), "3.7cm SK C/30");
    window.replacements = 0;
  }

  // Shown before the fork: the child takes events but paints nothing. Then the settings file
  // is made read-only and `body` runs as an ordinary user; its result is asserted.
  int whileReadOnly(const std::function<int()>& body) {
    window.form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window.form));
    test::shareWithOthers(window.game.root());
    EXPECT_TRUE(QFile::setPermissions(window.game.settingsPath(),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    return test::runUnprivileged(body);
  }

  test::EquipmentWindow window{kFile};
  // Named as in the game folder, the working directory once the window is made.
  const std::vector<Message> refused{test::writeFailure(test::settingsInMessages(), true)};
};

TEST_P(FailedGunWrite, ShowsTheStoredDateAgain) {
  const DateChoice& c = GetParam();
  const auto choose = [&] {
    test::chooseText(window.control<ChoiceCombo>(c.list), c.entry);
    if (window.messages.take() != refused) return 1;
    if (window.control<ChoiceCombo>("Combo10")->shownText() != "1940") return 2;
    if (window.control<ChoiceCombo>("Combo11")->shownText() != "5") return 3;
    return window.replacements == 0 ? 0 : 4;
  };
  EXPECT_EQ(whileReadOnly(choose), 0);
  EXPECT_EQ(window.settings(), kFile);
}

INSTANTIATE_TEST_SUITE_P(Lists, FailedGunWrite,
                         ::testing::Values(DateChoice{"Year", "Combo10", "1943"},
                                           DateChoice{"Month", "Combo11", "7"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The typed count stays for another try, and the file unchanged is no change by another
// program: the next press reports the same failure, not the on-disk message.
TEST_F(FailedGunWrite, AFailedConfirmKeepsTheTypedCountAndFindsNoChangeOnDisk) {
  auto* apBox = window.control<QLineEdit>("Text1");
  test::click(apBox);
  test::replaceText(apBox, "150");
  const auto confirmTwice = [&] {
    for (int press = 0; press < 2; ++press) {
      test::click(window.control<QPushButton>("Command2"));
      if (window.messages.take() != refused) return 1 + press;
      if (apBox->text() != "150") return 3;
    }
    return window.replacements == 0 ? 0 : 4;
  };
  EXPECT_EQ(whileReadOnly(confirmTwice), 0);
  EXPECT_EQ(window.settings(), kFile);
}

}  // namespace
}  // namespace brakvell
