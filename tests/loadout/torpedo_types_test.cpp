// The torpedo type table: stored codes to names, and chosen names to the codes written.
#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "loadout/LoadoutEditor.h"
#include "loadout/TorpedoTypes.h"
#include "support/LoadoutWindow.h"

namespace brakvell {
namespace {

struct TorpedoType {
  const char* code;
  const char* name;
};

constexpr TorpedoType kTable[] = {
    {"0", "T I (g7a)"},   {"1", "T I Fat I"},   {"2", "T II (g7e)"}, {"3", "T III (g7e)"},
    {"4", "T III FatII"}, {"5", "T IV (g7es)"}, {"6", "T V (g7es)"}, {"7", "T I wT I"},
    {"8", "T III wT II"}, {"9", "T XI (g7es)"},
};

TEST(TorpedoName, NamesEveryCode) {
  for (const TorpedoType& type : kTable)
    EXPECT_EQ(torpedoName(QString::fromUtf8(type.code)), QString::fromUtf8(type.name)) << type.code;
}

TEST(TorpedoName, TextsThatAreNoCode) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"0 ;T1", "T I (g7a)"},  // the one commented form that is accepted
      {"", ""},
      {"10", ""},
      {"-1", ""},
      {" 1", ""},
      {"1 ", ""},
      {"01", ""},
      {"1 ;x", ""},
      {"0 ;T2", ""},
      {"0;T1", ""},
      {"t", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(torpedoName(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown))
        << '"' << c.stored << '"';
}

// Each type list holds the names in code order, so choosing a name writes its code.
class TypeLists : public test::LoadoutTest {};

TEST_F(TypeLists, HoldTheTenNamesInCodeOrder) {
  QStringList names;
  for (const TorpedoType& type : kTable) names << QString::fromUtf8(type.name);
  EXPECT_EQ(torpedoNames(), names);
  for (const char* list : {"Combo4", "Combo6", "Combo8"})
    EXPECT_EQ(test::entries(window.combo(list)), names) << list;
}

TEST_F(TypeLists, ChoosingANameWritesItsCode) {
  window.game.setSettings(test::toCrlf(
      "[SUBMARINE_AMMO0]\nYear0=1939\nForeTubes=1\nForeResIntern=1\nForeResIntern00=0\n"
      "ForeTube00=0 ;T1\n"));
  window.choosePeriod("IIA", 0);
  window.choose("Combo3", "第1鱼雷管");
  ASSERT_EQ(window.combo("Combo4")->shownText(), "T I (g7a)");
  for (const TorpedoType& type : kTable) {
    window.choose("Combo4", QString::fromUtf8(type.name));
    EXPECT_EQ(test::storedValue("SUBMARINE_AMMO0", "ForeTube00"), type.code) << type.name;
  }
}

}  // namespace
}  // namespace brakvell
