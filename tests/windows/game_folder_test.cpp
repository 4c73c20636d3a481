// The game folder named on the command line as Windows and Wine may spell it, by an 8.3 short
// name or as Wine spells its Unix path (\\?\unix\...): the program starts up in it as in the
// folder itself.
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

#include "profile/SystemPath.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartupWatch.h"
#include "window/Program.h"
#include "windows/WinePaths.h"

namespace brakvell {
namespace {

using test::Message;
using test::ScratchGame;

enum class Spelling { Short, Wine };

void PrintTo(Spelling spelling, std::ostream* out) {
  *out << (spelling == Spelling::Short ? "short" : "wine");
}

class NamedGameFolder : public ::testing::TestWithParam<Spelling> {
 protected:
  QString spelled() const {
    return GetParam() == Spelling::Short ? test::shortPathOf(game.root())
                                         : test::wineSpelling(test::unixPathOf(game.root()));
  }

  ScratchGame game;
};

TEST_P(NamedGameFolder, IsTheGameFolder) {
  const QString folder = spelled();
  ASSERT_NE(QDir::fromNativeSeparators(folder), game.root());
  ASSERT_TRUE(QDir::setCurrent(QDir::rootPath()));
  const QByteArray settings = game.settings();
  test::RecordedMessages messages;
  test::ShownWindows shown;

  EXPECT_EQ(runProgram(messages, GameFolder{GameFolder::Way::Named, folder}), 0);

  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(messages.take(), std::vector<Message>{});
  EXPECT_EQ(resolvedSystemPath(QDir::currentPath()), resolvedSystemPath(game.root()));
  EXPECT_EQ(test::readBytes(game.path("data/cfg/basic.baa")), settings) << "the first backup";
}

INSTANTIATE_TEST_SUITE_P(Spellings, NamedGameFolder,
                         ::testing::Values(Spelling::Short, Spelling::Wine), [](const auto& info) {
                           return std::string(info.param == Spelling::Short ? "ShortName"
                                                                            : "WineUnixPath");
                         });

}  // namespace
}  // namespace brakvell
