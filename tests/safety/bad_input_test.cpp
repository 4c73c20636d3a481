// Whatever a person types or pastes into a count box, the confirm button either refuses
// it with the check's message or writes it exactly as the box holds it: never a file the
// reader cannot read back.
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "profile/ProfileStore.h"
#include "support/ExpectedMessages.h"
#include "support/SafetyWindow.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::Message;
using Shown = std::vector<Message>;

enum class Way { Type, Paste, InputMethod };

// What the check makes of the box's text.
enum class Verdict { Passes, OutOfRange, NotANumber };

struct Input {
  const char* name;
  Way way;
  QString text;   // as typed or pasted
  QString inBox;  // what the box holds then
  Verdict verdict;
};

// A line edit keeps at most 32767 characters of a paste. It keeps pasted line breaks.
const Input kInputs[] = {
    {"LongDigits", Way::Paste, QString(100000, u'9'), QString(32767, u'9'), Verdict::OutOfRange},
    {"LongNumber", Way::Paste, "7." + QString(99998, u'0'), "7." + QString(32765, u'0'),
     Verdict::Passes},
    {"PastedLineBreak", Way::Paste, "7\n", "7\n", Verdict::NotANumber},
    {"PastedLines", Way::Paste, "7\r\n[GAME]\r\nDifficulty=1", "7\r\n[GAME]\r\nDifficulty=1",
     Verdict::NotANumber},
    {"ChineseNumber", Way::InputMethod, "七十", "七十", Verdict::NotANumber},
    {"FullWidthDigit", Way::InputMethod, "７", "７", Verdict::NotANumber},
    {"Emoji", Way::Paste, "\U0001F600", "\U0001F600", Verdict::NotANumber},
    {"NumberWithBlanks", Way::Type, " 7 ", " 7 ", Verdict::Passes},
};

enum class Page { Guns, Career };

struct Box {
  const char* name;
  Page page;
  const char* key;
  const char16_t* firstLine;  // of the career check's message
};

// Text7 (NbMedalsWounded) is hidden: nobody can type into it.
const Box kBoxes[] = {
    {"Text1", Page::Guns, "AP", nullptr},
    {"Text2", Page::Guns, "HE", nullptr},
    {"Text3", Page::Guns, "SS", nullptr},
    {"Text4", Page::Guns, "AA", nullptr},
    {"Text5", Page::Career, "Renown", u"“声望”数据输入错误！"},
    {"Text6", Page::Career, "PromotionsNb", u"“晋升”数据输入错误！"},
    {"Text8", Page::Career, "NbMedalsUboat", u"“U艇战斗徽章”数据输入错误！"},
    {"Text9", Page::Career, "NbMedalsFront", u"“U艇合作勋章”数据输入错误！"},
    {"Text10", Page::Career, "NbMedalsKnights", u"“骑士十字勋章”数据输入错误！"},
    {"Text11", Page::Career, "NbMedalsGerman", u"“德意志金十字勋章”数据输入错误！"},
    {"Text12", Page::Career, "NbMedals1stCross", u"“一级铁十字勋章”数据输入错误！"},
    {"Text13", Page::Career, "NbMedals2ndCross", u"“二级铁十字勋章”数据输入错误！"},
};

// The gun "3.7cm FK M 42" has all four counts.
const char* const kGunSection = "AMMO_TYPE3";
const QString kSettingsFile = QStringLiteral("game/data/cfg/basic.cfg");
const QString kCareerFile = QStringLiteral("Documents/SH3/data/cfg/Careers/Atlantic/careers.cfg");
const QString kPatrolFile = QStringLiteral("Documents/SH3/data/cfg/Careers/Atlantic/patrols.cfg");

bool isRenown(const Box& box) { return box.key == std::string_view("Renown"); }

Shown expectedMessages(const Box& box, Verdict verdict) {
  if (verdict == Verdict::Passes) return {};
  if (box.page == Page::Guns) {
    Shown shown{test::kCountRefused};
    if (verdict == Verdict::NotANumber) shown.push_back(test::kNotANumber);
    return shown;
  }
  const QString range = QString::fromUtf8(
      box.key == std::string_view("Renown") ? "请输入0-300000之间的数" : "请输入0-99之间的数");
  return {{"你出错啦！", QString::fromUtf16(box.firstLine) + "\r" + range + "\r所有数据未保存！"}};
}

void enter(QWidget* box, const Input& input) {
  switch (input.way) {
    case Way::Type:
      test::replaceText(box, input.text);
      break;
    case Way::Paste:
      test::pasteText(box, input.text);
      break;
    case Way::InputMethod:
      test::commitText(box, input.text);
      break;
  }
}

// The keys that must read back after the save, with their values.
struct Stored {
  QString file;
  const char* section;
  const char* key;
  QString value;
};

struct Case {
  const Box* box;
  const Input* input;
};

std::string nameOf(const Case& c) { return std::string(c.box->name) + "_" + c.input->name; }

void PrintTo(const Case& c, std::ostream* out) { *out << nameOf(c); }

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Box& box : kBoxes)
    for (const Input& input : kInputs) all.push_back({&box, &input});
  return all;
}

class BadInput : public test::SafetyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BadInput, IsRefusedWithTheCheckMessageOrWrittenExactlyAsTheBoxHoldsIt) {
  const Box& box = *GetParam().box;
  const Input& input = *GetParam().input;
  const bool guns = box.page == Page::Guns;
  if (guns) {
    test::chooseByKeyboard(window.control<ChoiceCombo>("Combo9"), 3);
    test::click(window.control<QLineEdit>("Text1"));  // shows Command2
  } else {
    window.choose("Combo15", "Atlantic");
    test::chooseRow(window.control<ChoiceList>("List2"), 0);
  }
  ASSERT_FALSE(HasFatalFailure());
  const QString scratch = window.scratch();
  const test::FileTree before = test::filesBelow(scratch);
  auto* edit = window.control<QLineEdit>(box.name);

  enter(edit, input);
  ASSERT_EQ(edit->text(), input.inBox);
  test::click(window.control<QPushButton>(guns ? "Command2" : "Command4"));

  EXPECT_EQ(window.messages.take(), expectedMessages(box, input.verdict));
  test::FileTree expected = before;
  const QByteArray value = input.inBox.toLatin1();
  std::vector<Stored> stored;
  if (input.verdict == Verdict::Passes && guns) {
    expected[kSettingsFile] =
        test::withValues(before[kSettingsFile], kGunSection, {{box.key, value}});
    stored = {{kSettingsFile, kGunSection, box.key, input.inBox.trimmed()},
              {kSettingsFile, kGunSection, "ReloadTime", "4"},
              {kSettingsFile, "CREW", "MaxCrew", "56"}};
  } else if (input.verdict == Verdict::Passes) {
    const bool renown = isRenown(box);
    // The save writes the ten keys as shown; the demo's "Yes" becomes "YES".
    test::KeyValues patrolKeys{{"AssignQual", "YES"}};
    if (renown)
      expected[kCareerFile] =
          test::withValues(before[kCareerFile], "CAREER 000", {{box.key, value}});
    else
      patrolKeys.append({box.key, value});
    expected[kPatrolFile] = test::withValues(before[kPatrolFile], "PATROL 000", patrolKeys);
    stored = {{renown ? kCareerFile : kPatrolFile, renown ? "CAREER 000" : "PATROL 000", box.key,
               input.inBox.trimmed()},
              {kCareerFile, "CAREER 000", "PlanesDownNb", "0"},
              {kPatrolFile, "PATROL 000", "DeltaRenown", "0.000000"},
              {kPatrolFile, "PATROL 001", "PatrolNumber", "1"}};
  }
  EXPECT_EQ(test::differences(expected, test::filesBelow(scratch)), "");
  // A fresh reader finds the value and the keys around it.
  for (const Stored& key : stored)
    EXPECT_EQ(ProfileStore().readValue(key.section, key.key, scratch + "/" + key.file), key.value)
        << key.section << " " << key.key;
}

INSTANTIATE_TEST_SUITE_P(TextBoxes, BadInput, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace brakvell
