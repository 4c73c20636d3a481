// The program's own settings file (the language, the last game folder) is read only when it
// is a plain file within a small bound; otherwise the defaults hold and the player is told
// once. A choice that cannot be kept is said so once.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "app/Language.h"
#include "app/ProgramSettings.h"
#include "profile/OwnSettingsFile.h"
#include "support/ExpectedMessages.h"
#include "support/LanguageScope.h"
#include "support/OwnSettings.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/Unprivileged.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace brakvell {
namespace {

using test::readBytes;
using test::writeBytes;

const QByteArray kEnglishChosen = "[General]\nlanguage=en\n";

// The choice, padded with comment lines to `size` bytes.
QByteArray paddedTo(qint64 size) {
  QByteArray bytes = kEnglishChosen;
  while (bytes.size() < size)
    bytes += QByteArray(qMin<qint64>(99, size - bytes.size() - 1), ';') + '\n';
  return bytes.left(size);
}

void sparse3GB(const QString& file) {
  writeBytes(file, kEnglishChosen);
  QFile grown(file);
  ASSERT_TRUE(grown.resize(qint64(3) << 30));
}
void justOverTheBound(const QString& file) {
  writeBytes(file, paddedTo(kMaxOwnSettingsFileSize + 1));
}
void folder(const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }
#ifndef Q_OS_WIN
void fifo(const QString& file) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
}
#endif

struct RefusedCase {
  const char* name;
  void (*arrange)(const QString& file);
  bool organizationFile;  // the organization's file beside the folder, which Qt reads too
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

const RefusedCase kRefusedCases[] = {
    {"sparse_3_gb", sparse3GB, false},
    {"just_over_the_bound", justOverTheBound, false},
    {"folder", folder, false},
    {"organization_file_sparse_3_gb", sparse3GB, true},
#ifndef Q_OS_WIN
    {"fifo", fifo, false},
    {"organization_file_fifo", fifo, true},
#endif
};

class RefusedSettings : public ::testing::TestWithParam<RefusedCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings.file()).path()));
    GetParam().arrange(hostile());
    ProgramSettings::lookAgain();
  }
  QString hostile() const {
    return GetParam().organizationFile ? settings.organizationFile() : settings.file();
  }
  QString refusedInMessages() const { return QDir::toNativeSeparators(hostile()); }

  test::LanguageScope scope;  // made before the file, gone after it
  test::OwnSettings settings;
  test::RecordedMessages messages;
};

TEST_P(RefusedSettings, TheDefaultsHoldAndThePlayerIsToldOnce) {
  const QFileInfo before(hostile());
  EXPECT_EQ(ProgramSettings::value(kLanguageKey), "");
  EXPECT_EQ(startLanguage(ProgramSettings::value(kLanguageKey), {"zh-CN"}), Language::Chinese);
  EXPECT_EQ(ProgramSettings::takeRefusalNotice(), test::settingsNotRead(refusedInMessages()).text);
  EXPECT_EQ(ProgramSettings::takeRefusalNotice(), "");
  // Nothing is written there either, nor said again.
  EXPECT_FALSE(rememberLanguage(Language::English, messages));
  EXPECT_FALSE(ProgramSettings::remember("lastGameFolder", "/games/a", messages));
  EXPECT_TRUE(messages.take().empty());
  const QFileInfo after(hostile());
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.lastModified(), before.lastModified());
  EXPECT_EQ(after.isDir(), before.isDir());
}

TEST_P(RefusedSettings, AChoiceMadeBeforeTheNoticeTellsInstead) {
  EXPECT_FALSE(rememberLanguage(Language::English, messages));
  EXPECT_EQ(messages.take(), (std::vector{test::settingsNotRead(refusedInMessages())}));
  EXPECT_FALSE(rememberLanguage(Language::Chinese, messages));
  EXPECT_TRUE(messages.take().empty());
  EXPECT_EQ(ProgramSettings::takeRefusalNotice(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedSettings, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ReadSettings : public ::testing::Test {
 protected:
  test::LanguageScope scope;
  test::OwnSettings settings;
  test::RecordedMessages messages;
};

TEST_F(ReadSettings, AFileAtTheBoundIsRead) {
  writeBytes(settings.file(), paddedTo(kMaxOwnSettingsFileSize));
  ASSERT_EQ(QFileInfo(settings.file()).size(), kMaxOwnSettingsFileSize);
  ProgramSettings::lookAgain();
  EXPECT_EQ(ProgramSettings::value(kLanguageKey), "en");
  EXPECT_EQ(ProgramSettings::takeRefusalNotice(), "");
}

TEST_F(ReadSettings, AChoiceIsKeptAndNothingIsSaid) {
  EXPECT_TRUE(rememberLanguage(Language::English, messages));
  EXPECT_EQ(ProgramSettings::value(kLanguageKey), "en");
  EXPECT_TRUE(ProgramSettings::remember("lastGameFolder", "/games/a", messages));
  EXPECT_EQ(ProgramSettings::value("lastGameFolder"), "/games/a");
  EXPECT_TRUE(messages.take().empty());
  EXPECT_EQ(ProgramSettings::takeRefusalNotice(), "");
}

// The settings' folder cannot be made: a file stands in its place (root writes any file).
TEST_F(ReadSettings, AChoiceThatCannotBeKeptIsSaidOnce) {
  writeBytes(QFileInfo(settings.file()).path(), "not a folder");
  ProgramSettings::lookAgain();
  EXPECT_EQ(ProgramSettings::takeRefusalNotice(), "");
  EXPECT_FALSE(rememberLanguage(Language::English, messages));
  EXPECT_EQ(messages.take(), (std::vector{test::settingsNotKept(settings.inMessages())}));
  EXPECT_FALSE(rememberLanguage(Language::Chinese, messages));
  EXPECT_FALSE(ProgramSettings::remember("lastGameFolder", "/games/a", messages));
  EXPECT_TRUE(messages.take().empty());
}

// A read-only file, for a user root's rights do not override.
#ifndef Q_OS_WIN
TEST_F(ReadSettings, AReadOnlyFileCannotKeepAChoiceAndSaysSoOnce) {
  writeBytes(settings.file(), "[General]\nlanguage=zh\n");
  test::shareWithOthers(QFileInfo(QFileInfo(settings.file()).path()).path());
  QFile::setPermissions(settings.file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  ProgramSettings::lookAgain();
  const QString inMessages = settings.inMessages();
  EXPECT_EQ(test::runUnprivileged([&] {
              test::RecordedMessages told;
              if (ProgramSettings::value(kLanguageKey) != "zh") return 1;
              if (rememberLanguage(Language::English, told)) return 2;
              if (told.take() != std::vector{test::settingsNotKept(inMessages)}) return 3;
              if (rememberLanguage(Language::English, told)) return 4;
              return told.take().empty() ? 0 : 5;
            }),
            0);
  EXPECT_EQ(readBytes(settings.file()), "[General]\nlanguage=zh\n");
}
#endif

}  // namespace
}  // namespace brakvell
