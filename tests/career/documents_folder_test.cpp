// Finding the documents folder of a game run under Wine or Proton, on folder trees.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "career/DocumentsFolder.h"

namespace brakvell {
namespace {

constexpr const char* careers = "/SH3/data/cfg/Careers/Career";

struct LookupCase {
  const char* name;
  std::vector<std::string> tree;  // folders; a name ending in ".reg" is a file
  const char* gameFolder;
  const char* expected;  // "" for none
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class WineLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(WineLookup, FindsThePrefixDocuments) {
  const LookupCase& c = GetParam();
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  for (const std::string& entry : c.tree) {
    const QString path = scratch.filePath(QString::fromStdString(entry));
    if (path.endsWith(".reg")) {
      QDir().mkpath(QFileInfo(path).path());
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else {
      ASSERT_TRUE(QDir().mkpath(path));
    }
  }
  const QString found = wineDocumentsFolder(scratch.filePath(c.gameFolder), "alice");
  const QString expected = *c.expected ? scratch.filePath(c.expected) : QString();
  EXPECT_EQ(found, expected);
}

const std::string prefix = "wine/";
const std::string users = "wine/drive_c/users/";
const std::string game = "wine/drive_c/Games/SH3";
const std::string steam = "lib/steamapps/";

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
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
