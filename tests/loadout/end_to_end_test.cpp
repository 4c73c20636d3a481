// One fore tube edit on the demo game's settings file, chosen as a person chooses.
#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/LoadoutWindow.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

// `bytes` with the value of `key` in `section` replaced; fails the test when it is missing.
QByteArray withValue(QByteArray bytes, const QByteArray& section, const QByteArray& key,
                     const QByteArray& value) {
  const qsizetype header = bytes.indexOf("[" + section + "]");
  EXPECT_GE(header, 0) << section.toStdString();
  const qsizetype nextSection = bytes.indexOf("\n[", header + 1);
  const qsizetype line = bytes.indexOf("\n" + key + "=", header);
  EXPECT_TRUE(line >= 0 && (nextSection < 0 || line < nextSection)) << key.toStdString();
  if (line < 0) return bytes;
  const qsizetype start = line + 1 + key.size() + 1;
  qsizetype end = start;
  while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
  return bytes.replace(start, end - start, value);
}

class DemoSettings : public test::LoadoutTest,
                     public testing::WithParamInterface<QByteArray (*)(const QByteArray&)> {
 protected:
  DemoSettings() : test::LoadoutTest(test::ScratchGame::Contents::Demo) {}
};

TEST_P(DemoSettings, ChoosingATubeTypeChangesOnlyThatKey) {
  const QByteArray original = GetParam()(window.game.settings());
  ASSERT_FALSE(original.isEmpty());
  window.game.setSettings(original);

  test::chooseText(window.combo("Combo1"), "VIIC");
  test::chooseByMouse(window.combo("Combo2"), 1);
  test::chooseText(window.combo("Combo3"), "第3鱼雷管");
  EXPECT_EQ(window.combo("Combo4")->shownText(), "T I Fat I");
  test::chooseText(window.combo("Combo4"), "T V (g7es)");
  test::chooseText(window.combo("Combo3"), "第3鱼雷管");

  EXPECT_EQ(window.combo("Combo4")->shownText(), "T V (g7es)");
  EXPECT_EQ(window.game.settings(), withValue(original, "SUBMARINE_AMMO3", "ForeTube12", "6"));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, DemoSettings, testing::Values(&test::toCrlf, &test::toLf),
                         [](const auto& info) {
                           return std::string(info.index == 0 ? "Crlf" : "Lf");
                         });

}  // namespace
}  // namespace brakvell
