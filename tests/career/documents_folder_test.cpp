// Finding the documents folder of a game run under Wine or Proton, on folder trees.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "career/DocumentsFolder.h"

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace brakvell {
namespace {

constexpr const char* careers = "/SH3/data/cfg/Careers/Career";

struct LookupCase {
  const char* name;
  // Folders, and: "x.reg" an empty file, "x.acf:dir" a Steam app manifest whose installdir is
  // dir, "link@target" a link to the target.
  std::vector<std::string> tree;
  const char* gameFolder;
  const char* expected;            // "" for none
  const char* spelledFolder = "";  // PWD, "" for none
  const char* winePrefix = "";     // WINEPREFIX, "" for none
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

QByteArray manifest(const QString& installDir) {
  return "\"AppState\"\n{\n\t\"appid\"\t\t\"1\"\n\t\"name\"\t\t\"A game\"\n\t\"installdir\"\t\t\"" +
         installDir.toUtf8() + "\"\n\t\"StateFlags\"\t\t\"4\"\n}\n";
}

class WineLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(WineLookup, FindsThePrefixDocuments) {
  const LookupCase& c = GetParam();
#ifdef Q_OS_WIN
  // Links there are shortcut files, which a path does not pass through.
  for (const std::string& entry : c.tree)
    if (entry.find('@') != std::string::npos) GTEST_SKIP() << "needs a symbolic link";
#endif
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  for (const std::string& entry : c.tree) {
    const QString item = QString::fromStdString(entry);
    const QString path = scratch.filePath(item.section(u'@', 0, 0).section(u':', 0, 0));
    QDir().mkpath(QFileInfo(path).path());
    if (item.contains(u'@')) {
      ASSERT_TRUE(QFile::link(scratch.filePath(item.section(u'@', 1)), path));
    } else if (path.endsWith(".reg") || path.endsWith(".acf")) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      if (path.endsWith(".acf")) file.write(manifest(item.section(u':', 1)));
    } else {
      ASSERT_TRUE(QDir().mkpath(path));
    }
  }
  const auto inScratch = [&](const char* path) {
    return *path ? scratch.filePath(path) : QString();
  };
  const QString found = wineDocumentsFolder(
      {inScratch(c.gameFolder), inScratch(c.spelledFolder), "alice", inScratch(c.winePrefix)});
  EXPECT_EQ(found, inScratch(c.expected));
}

const std::string prefix = "wine/";
const std::string users = "wine/drive_c/users/";
const std::string game = "wine/drive_c/Games/SH3";
const std::string steam = "lib/steamapps/";
const std::string named = "named/";

INSTANTIATE_TEST_SUITE_P(
    Trees, WineLookup,
    ::testing::Values(
        LookupCase{"CurrentUser",
                   {prefix + "system.reg", users + "alice/Documents", users + "Public", game},
                   "wine/drive_c/Games/SH3",
                   "wine/drive_c/users/alice/Documents"},
        LookupCase{"OldWineMyDocuments",
                   {prefix + "system.reg", users + "alice/My Documents", game},
                   "wine/drive_c/Games/SH3",
                   "wine/drive_c/users/alice/My Documents"},
        LookupCase{
            "SteamUserAfterCurrentUser",
            {prefix + "system.reg", users + "steamuser/Documents", users + "bob/Documents", game},
            "wine/drive_c/Games/SH3",
            "wine/drive_c/users/steamuser/Documents"},
        LookupCase{
            "TheOnlyOtherUser",
            {prefix + "system.reg", users + "bob/Documents", users + "Public/Documents", game},
            "wine/drive_c/Games/SH3",
            "wine/drive_c/users/bob/Documents"},
        LookupCase{
            "TwoOtherUsersNone",
            {prefix + "system.reg", users + "bob/Documents", users + "carol/Documents", game},
            "wine/drive_c/Games/SH3",
            ""},
        LookupCase{"CareersWinOverAnEmptyDocumentsFolder",
                   {prefix + "system.reg", users + "alice/Documents",
                    users + "steamuser/Documents" + careers, game},
                   "wine/drive_c/Games/SH3",
                   "wine/drive_c/users/steamuser/Documents"},
        LookupCase{"DeepInsideTheGameFolder",
                   {prefix + "system.reg", users + "alice/Documents", game + "/data/cfg"},
                   "wine/drive_c/Games/SH3/data/cfg",
                   "wine/drive_c/users/alice/Documents"},
        LookupCase{"DriveCWithoutSystemReg",
                   {users + "alice/Documents", game},
                   "wine/drive_c/Games/SH3",
                   ""},
        LookupCase{"NotInAPrefix", {"games/SH3"}, "games/SH3", ""},
        LookupCase{
            "SteamLibraryFirstPrefixWithCareers",
            {steam + "common/SH3", steam + "compatdata/100/pfx/drive_c/users/steamuser/Documents",
             steam + "compatdata/200/pfx/drive_c/users/steamuser/Documents" + careers,
             steam + "compatdata/300/pfx/drive_c/users/steamuser/Documents" + careers},
            "lib/steamapps/common/SH3",
            "lib/steamapps/compatdata/200/pfx/drive_c/users/steamuser/Documents"},
        LookupCase{"SteamLibraryMixedCase",
                   {"lib/SteamApps/common/SH3",
                    "lib/SteamApps/compatdata/7/pfx/drive_c/users/steamuser/Documents" +
                        std::string(careers)},
                   "lib/SteamApps/common/SH3",
                   "lib/SteamApps/compatdata/7/pfx/drive_c/users/steamuser/Documents"},
        LookupCase{
            "SteamLibraryWithoutCareers",
            {steam + "common/SH3", steam + "compatdata/100/pfx/drive_c/users/steamuser/Documents"},
            "lib/steamapps/common/SH3",
            ""},
        LookupCase{
            "CommonOutsideSteamapps",
            {"lib/games/common/SH3",
             "lib/games/compatdata/1/pfx/drive_c/users/steamuser/Documents" + std::string(careers)},
            "lib/games/common/SH3",
            ""},
        // WINEPREFIX: its users first, for a game kept anywhere.
        LookupCase{
            "WinePrefixForAGameOutsideIt",
            {named + "system.reg", named + "drive_c/users/alice/Documents" + careers, "games/SH3"},
            "games/SH3",
            "named/drive_c/users/alice/Documents",
            "",
            "named"},
        LookupCase{"WinePrefixBeforeTheGamesPrefix",
                   {named + "drive_c/users/alice/Documents" + careers, prefix + "system.reg",
                    users + "alice/Documents" + careers, game},
                   "wine/drive_c/Games/SH3",
                   "named/drive_c/users/alice/Documents",
                   "",
                   "named"},
        LookupCase{"WinePrefixWithoutCareersAfterAPrefixWithCareers",
                   {named + "drive_c/users/alice/Documents", prefix + "system.reg",
                    users + "alice/Documents" + careers, game},
                   "wine/drive_c/Games/SH3",
                   "wine/drive_c/users/alice/Documents",
                   "",
                   "named"},
        LookupCase{"WinePrefixWithoutCareersStillServes",
                   {named + "drive_c/users/alice/Documents", "games/SH3"},
                   "games/SH3",
                   "named/drive_c/users/alice/Documents",
                   "",
                   "named"},
        LookupCase{"WinePrefixThatIsNone",
                   {prefix + "system.reg", users + "alice/Documents", game, "named"},
                   "wine/drive_c/Games/SH3",
                   "wine/drive_c/users/alice/Documents",
                   "",
                   "named"},
        // The game folder reached through a link: as the player spelled it (PWD) as well.
        LookupCase{"LinkIntoDriveC",
                   {prefix + "system.reg", users + "alice/Documents" + careers, "disk/SH3",
                    "wine/drive_c/SH3@disk/SH3"},
                   "disk/SH3",
                   "wine/drive_c/users/alice/Documents",
                   "wine/drive_c/SH3"},
        LookupCase{"LinkIntoASteamLibrary",
                   {"disk/SH3", steam + "common/SH3@disk/SH3",
                    steam + "compatdata/5/pfx/drive_c/users/steamuser/Documents" + careers},
                   "disk/SH3",
                   "lib/steamapps/compatdata/5/pfx/drive_c/users/steamuser/Documents",
                   "lib/steamapps/common/SH3"},
        LookupCase{"SpelledFolderThatIsAnotherFolder",
                   {prefix + "system.reg", users + "alice/Documents" + careers, "disk/SH3",
                    "wine/drive_c/SH3"},
                   "disk/SH3",
                   "",
                   "wine/drive_c/SH3"},
        // Several users besides the current one: each, in name order, that has careers.
        LookupCase{
            "SeveralOtherUsersInNameOrder",
            {prefix + "system.reg", users + "bob/Documents", users + "dave/Documents" + careers,
             users + "Carol/My Documents" + careers, users + "Public/Documents" + careers, game},
            "wine/drive_c/Games/SH3",
            "wine/drive_c/users/Carol/My Documents"},
        LookupCase{"SeveralOtherUsersAfterTheCurrentUser",
                   {prefix + "system.reg", users + "alice/Documents" + careers,
                    users + "bob/Documents" + careers, users + "carol/Documents" + careers, game},
                   "wine/drive_c/Games/SH3",
                   "wine/drive_c/users/alice/Documents"},
        LookupCase{"SeveralOtherUsersWithoutCareersLeaveTheCurrentUsersDocuments",
                   {prefix + "system.reg", users + "alice/Documents", users + "bob/Documents",
                    users + "carol/Documents", game},
                   "wine/drive_c/Games/SH3",
                   "wine/drive_c/users/alice/Documents"},
        LookupCase{"SeveralOtherUsersInASteamPrefix",
                   {steam + "common/SH3", steam + "compatdata/9/pfx/drive_c/users/bob/Documents",
                    steam + "compatdata/9/pfx/drive_c/users/carol/Documents" + careers,
                    steam + "compatdata/9/pfx/drive_c/users/zoe/Documents" + careers},
                   "lib/steamapps/common/SH3",
                   "lib/steamapps/compatdata/9/pfx/drive_c/users/carol/Documents"},
        // Several Proton prefixes with careers: the game's own, as its app manifest says.
        LookupCase{"SteamTheGamesOwnPrefixFirst",
                   {steam + "common/SH3", steam + "appmanifest_100.acf:Other Game",
                    steam + "appmanifest_300.acf:SH3",
                    steam + "compatdata/100/pfx/drive_c/users/steamuser/Documents" + careers,
                    steam + "compatdata/200/pfx/drive_c/users/steamuser/Documents" + careers,
                    steam + "compatdata/300/pfx/drive_c/users/steamuser/Documents" + careers},
                   "lib/steamapps/common/SH3",
                   "lib/steamapps/compatdata/300/pfx/drive_c/users/steamuser/Documents"},
        LookupCase{"SteamManifestNamesTheFolderInOtherCase",
                   {steam + "common/SH3", steam + "appmanifest_300.acf:sh3",
                    steam + "compatdata/100/pfx/drive_c/users/steamuser/Documents" + careers,
                    steam + "compatdata/300/pfx/drive_c/users/steamuser/Documents" + careers},
                   "lib/steamapps/common/SH3",
                   "lib/steamapps/compatdata/300/pfx/drive_c/users/steamuser/Documents"},
        LookupCase{"SteamTheGamesOwnPrefixWithoutCareers",
                   {steam + "common/SH3", steam + "appmanifest_300.acf:SH3",
                    steam + "compatdata/100/pfx/drive_c/users/steamuser/Documents" + careers,
                    steam + "compatdata/300/pfx/drive_c/users/steamuser/Documents"},
                   "lib/steamapps/common/SH3",
                   "lib/steamapps/compatdata/100/pfx/drive_c/users/steamuser/Documents"},
        LookupCase{"SteamManifestOfAnotherGameOnly",
                   {steam + "common/SH3", steam + "appmanifest_300.acf:SH3 Extra",
                    steam + "compatdata/100/pfx/drive_c/users/steamuser/Documents" + careers,
                    steam + "compatdata/300/pfx/drive_c/users/steamuser/Documents" + careers},
                   "lib/steamapps/common/SH3",
                   "lib/steamapps/compatdata/100/pfx/drive_c/users/steamuser/Documents"}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef Q_OS_WIN
// A player's careers are never a test's: every test finds the documents folder under a HOME of
// its run's own, and no Wine prefix of the tester's. (Under Wine, scripts/windows gives the
// prefix folders of its own.)
// The prefixes the lookup tries, as the career page names them when it finds no career:
// WINEPREFIX, the Wine prefix the game lies in, then the Steam library's, the game's own
// first.
TEST(WinePrefixes, AreTheOnesTriedInTheirOrder) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  for (const char* folder :
       {"own/drive_c/users", "lib/steamapps/common/SH3", "lib/steamapps/compatdata/100/pfx",
        "lib/steamapps/compatdata/200/pfx"})
    ASSERT_TRUE(QDir().mkpath(scratch.filePath(folder)));
  QFile manifestFile(scratch.filePath("lib/steamapps/appmanifest_200.acf"));
  ASSERT_TRUE(manifestFile.open(QIODevice::WriteOnly));
  manifestFile.write(manifest("SH3"));
  manifestFile.close();

  const WineSetting setting{
      scratch.filePath("lib/steamapps/common/SH3"), {}, "alice", scratch.filePath("own")};

  QStringList tried;
  EXPECT_EQ(wineDocumentsFolder(setting, &tried), "") << "none of them holds careers or a user";
  EXPECT_EQ(tried, QStringList({scratch.filePath("own"),
                                scratch.filePath("lib/steamapps/compatdata/200/pfx"),
                                scratch.filePath("lib/steamapps/compatdata/100/pfx")}));
  tried.clear();
  wineDocumentsFolder({scratch.filePath("lib/elsewhere"), {}, "alice", {}}, &tried);
  EXPECT_EQ(tried, QStringList());
}

TEST(DocumentsFolderOfTheTests, IsNeverTheTestersOwn) {
  const passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  const std::string testersHome =
      QDir(QString::fromLocal8Bit(user->pw_dir)).canonicalPath().toStdString();
  EXPECT_NE(QDir(QDir::homePath()).canonicalPath().toStdString(), testersHome);
  EXPECT_TRUE(qEnvironmentVariableIsEmpty("WINEPREFIX"));
  EXPECT_TRUE(standardDocumentsFolder().startsWith(QDir::homePath() + u'/'))
      << standardDocumentsFolder().toStdString();
}
#endif

}  // namespace
}  // namespace brakvell
