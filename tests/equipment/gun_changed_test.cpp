// Gun counts the game saved again after the window showed them: the confirm button writes
// nothing, reads the counts afresh, and its next press writes over the fresh counts.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/EquipmentWindow.h"
#include "support/ExpectedMessages.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;

// Of the settings file, not of a save.
const Message& kChanged = test::kSettingsChangedOnDisk;
using test::kCountRefused;
using test::kNotANumber;
const char* const boxes[] = {"Text1", "Text2", "Text3", "Text4"};

const QByteArray kFile =
    "[AMMO_TYPE0]\nYear=1942\nMonth=7\nAP=110\n"
    "[AMMO_TYPE4]\nYear=1940\nMonth=5\nAP=100\nHE=200\nSS=300\nAA=400\n"
    "[AMMO_TYPE8]\nYear=1941\nMonth=2\nAA=30\n";

// A window showing the gun chosen by its entry `gun`, with the confirm
// button reached; the test plays the game, which writes the settings file meanwhile.
class GunChanged : public ::testing::Test {
 protected:
  void open(const QString& gun) {
    test::chooseText(window.control<ChoiceCombo>("Combo9"), gun);
    for (const char* box : boxes) {
      auto* edit = window.control<QLineEdit>(box);
      if (edit->isVisibleTo(edit->parentWidget())) {
        test::click(edit);
        break;
      }
    }
  }
  void gameChanges(std::initializer_list<test::LineChange> changes) {
    test::writeBytes(window.game.settingsPath(), test::toCrlf(test::withLines(kFile, changes)));
    gameBytes_ = readBytes(window.game.settingsPath());
  }
  void type(const char* box, const QString& value) {
    test::replaceText(window.control<QLineEdit>(box), value);
  }
  void confirm() { test::click(window.control<QPushButton>("Command2")); }
  // The counts shown; a hidden type as "-".
  QStringList shown() const {
    QStringList counts;
    for (const char* box : boxes) {
      const auto* edit = window.control<QLineEdit>(box);
      counts.append(edit->isVisibleTo(edit->parentWidget()) ? edit->text() : "-");
    }
    return counts;
  }

  test::EquipmentWindow window{kFile};
  QByteArray gameBytes_;
};

struct GameSave {
  const char* name;
  test::LineChange change;
  QStringList fresh;  // the boxes after the refusal
};

void PrintTo(const GameSave& c, std::ostream* out) { *out << c.name; }

class RefusedConfirm : public GunChanged, public ::testing::WithParamInterface<GameSave> {};

TEST_P(RefusedConfirm, WritesNothingReadsTheCountsAgainAndTheNextPressWritesOverThem) {
  const GameSave& c = GetParam();
  open("3.7cm SK C/30");
  type("Text1", "150");
  type("Text4", "450");
  gameChanges({c.change});

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kChanged});
  EXPECT_EQ(readBytes(window.game.settingsPath()), gameBytes_);
  EXPECT_EQ(shown(), c.fresh);

  type("Text1", "150");
  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  QByteArray expected = test::withLines(kFile, {c.change});
  expected = test::withLines(expected, {{"AMMO_TYPE4", "AP=" + c.fresh[0].toUtf8(), "AP=150"}});
  EXPECT_EQ(window.settings(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RefusedConfirm,
    ::testing::Values(
        GameSave{"TheTypedOne", {"AMMO_TYPE4", "AP=100", "AP=90"}, {"90", "200", "300", "400"}},
        GameSave{"AnotherOne", {"AMMO_TYPE4", "HE=200", "HE=250"}, {"100", "250", "300", "400"}},
        GameSave{"Emptied", {"AMMO_TYPE4", "SS=300", "SS="}, {"100", "200", "-", "400"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunChanged, ACountTheGameAddsIsShownAfterTheRefusal) {
  open("2cm FK C/30");
  type("Text4", "45");
  gameChanges({{"AMMO_TYPE8", "Month=2", "Month=2\nHE=12"}});

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kChanged});
  EXPECT_EQ(readBytes(window.game.settingsPath()), gameBytes_);
  EXPECT_EQ(shown(), QStringList({"-", "12", "-", "30"}));
  EXPECT_TRUE(window.control<QLabel>("Label20")->isVisibleTo(
      window.control<QLabel>("Label20")->parentWidget()));
}

TEST_F(GunChanged, WhatTheGameWroteBesideTheCountsIsKeptAndTheConfirmWrites) {
  open("3.7cm SK C/30");
  type("Text1", "150");
  gameChanges({{"AMMO_TYPE4", "Month=5", "Month=6"}, {"AMMO_TYPE8", "AA=30", "AA=35"}});

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  EXPECT_EQ(window.settings(), test::withLines(kFile, {{"AMMO_TYPE4", "Month=5", "Month=6"},
                                                       {"AMMO_TYPE4", "AP=100", "AP=150"},
                                                       {"AMMO_TYPE8", "AA=30", "AA=35"}}));
}

TEST_F(GunChanged, WrongCountsAreReportedFirst) {
  open("3.7cm SK C/30");
  type("Text1", "150");
  type("Text2", "abc");
  gameChanges({{"AMMO_TYPE4", "AA=400", "AA=410"}});

  confirm();

  EXPECT_EQ(window.messages.take(), (std::vector{kCountRefused, kNotANumber, kChanged}));
  EXPECT_EQ(readBytes(window.game.settingsPath()), gameBytes_);
  EXPECT_EQ(shown(), QStringList({"100", "200", "300", "410"}));
}

// A press that writes no count overwrites nothing: it says only what was wrong, and the
// boxes keep what was typed.
TEST_F(GunChanged, APressWithNoValidCountChecksNothingOnDisk) {
  open("3.7cm SK C/30");
  for (const char* box : boxes) type(box, "0");
  gameChanges({{"AMMO_TYPE4", "AA=400", "AA=410"}});

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>(4, kCountRefused));
  EXPECT_EQ(readBytes(window.game.settingsPath()), gameBytes_);
  EXPECT_EQ(shown(), QStringList({"0", "0", "0", "0"}));
}

TEST_F(GunChanged, AfterAConfirmTheWindowsOwnCountsAreNoChange) {
  open("3.7cm SK C/30");
  type("Text1", "150");
  confirm();
  type("Text1", "160");
  confirm();
  ASSERT_EQ(window.messages.take(), std::vector<Message>());
  ASSERT_EQ(window.settings(), test::withLines(kFile, {{"AMMO_TYPE4", "AP=100", "AP=160"}}));

  type("Text1", "170");
  test::writeBytes(
      window.game.settingsPath(),
      test::toCrlf(test::withLines(window.settings(), {{"AMMO_TYPE4", "HE=200", "HE=1"}})));
  const QByteArray game = readBytes(window.game.settingsPath());
  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kChanged});
  EXPECT_EQ(readBytes(window.game.settingsPath()), game);
  EXPECT_EQ(shown(), QStringList({"160", "1", "300", "400"}));
}

}  // namespace
}  // namespace brakvell
