// The tool's own split of its command line against the system's (CommandLineToArgvW), and
// a command line that Windows' ANSI code page cannot hold reaching the tool whole.
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include "profile/tool/ToolArguments_win.h"
#include "support/ScratchGame.h"

namespace brakvell {
namespace {

// The arguments after the program's name as the system splits them.
QStringList systemSplit(const QString& commandLine) {
  int count = 0;
  wchar_t** words =
      CommandLineToArgvW(reinterpret_cast<const wchar_t*>(commandLine.utf16()), &count);
  QStringList arguments;
  for (int i = 1; words && i < count; ++i) arguments << QString::fromWCharArray(words[i]);
  LocalFree(words);
  return arguments;
}

QStringList toolSplit(const QString& commandLine) {
  return splitCommandLine(reinterpret_cast<const wchar_t*>(commandLine.utf16()));
}

class SplitLikeTheSystem : public ::testing::TestWithParam<const char*> {};

TEST_P(SplitLikeTheSystem, GivesTheSameArguments) {
  const QString line = QString::fromUtf8(GetParam());
  const QStringList expected = systemSplit(line);
  EXPECT_EQ(toolSplit(line), expected) << "system: " << expected.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, SplitLikeTheSystem,
    ::testing::Values(
        // The program's name: quoted (its backslashes and blanks its own), bare, alone.
        "brakvell-profile.exe", R"("C:\Program Files\b\brakvell-profile.exe" get S k f)",
        R"("C:\b\p.exe"get S)", R"("C:\unterminated get S)", R"(p.exe\" a b)",
        R"(p.exe	get	S  k   f  )",
        // Blanks, quotation marks and backslashes in arguments.
        R"(p get "S 1" k "C:\Games\SH3\data\cfg\basic.cfg")", R"(p "" a "")",
        R"(p a\\b \\\\server\share a\"b "a\"b" a\\"b c" a\\\"b)", R"(p "a b\\" c)",
        R"(p "trailing\\\\" end\)", R"(p a"b c"d e)",
        // Quotation marks in a row: every third one is a character.
        R"(p """a""" b)", R"(p """" a)", R"(p """"" a)", R"(p a""b c)", R"(p "a""b" c)",
        R"(p "a"""b c)", R"(p \"""a b)", R"(p "\""a b)",
        // Text beyond any ANSI code page.
        "p set 中文 键 \"值 一\" \"C:\\游戏\\basic.cfg\""));

// The whole way: a value of Chinese text with a blank and backslashes, quoted on the command
// line, is written and read back as it was given.
TEST(ToolCommandLine, ReachesTheToolWhole) {
  test::ScratchGame game{test::ScratchGame::Contents::Empty};
  test::writeBytes(game.settingsPath(), "[S]\r\nk=1\r\n");
  const QString file = QDir::toNativeSeparators(game.settingsPath());
  const QString value = QString::fromUtf8(R"(C:\游戏\目录 一)");
  const auto run = [](const QString& arguments) {
    QProcess process;
    process.setNativeArguments(arguments);
    process.start(QStringLiteral(BRAKVELL_BIN_DIR "/brakvell-profile.exe"), {});
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  };
  run(QString::fromUtf8("set S k \"%1\" \"%2\"").arg(value, file));
  EXPECT_EQ(run(QString("get S k \"%1\"").arg(file)), value + "\n");
}

}  // namespace
}  // namespace brakvell
