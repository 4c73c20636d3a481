// Career backups on Windows: hidden and system career files, files that cannot be copied,
// and reparse points (junctions) among the backups.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <string>

#include "app/ChoiceWidgets.h"
#include "career/CareerBackups.h"
#include "career/CareerEditor.h"
#include "profile/ProfileStore.h"
#include "support/CareerFixtures.h"
#include "support/ExpectedMessages.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::CareerWindow;
using test::Message;
using test::readBytes;

std::wstring native(const QString& path) {
  return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

DWORD attributesOf(const QString& path) { return GetFileAttributesW(native(path).c_str()); }

bool isReparsePoint(const QString& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Waits up to ten seconds for `done`.
template <class Done>
bool waitFor(Done done) {
  for (int i = 0; i < 500 && !done(); ++i) Sleep(20);
  return done();
}

// A Unix program run from Wine: Wine gives no handle to wait on, so the caller waits for
// its effect.
bool startUnixProgram(const std::wstring& commandLine) {
  std::wstring line = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// The Unix path of `path` under Wine (empty elsewhere), its last part as Windows spells it:
// Wine passes a Unix program's arguments in the same encoding as it names files.
std::wstring unixPathOf(const QString& path) {
  using ToUnix = char*(CDECL*)(LPCWSTR);
  const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (!toUnix) return {};
  const QFileInfo info(path);
  char* folder = toUnix(native(info.absolutePath()).c_str());
  if (!folder) return {};
  const QString unix = QString::fromUtf8(folder) + u'/' + info.fileName();
  HeapFree(GetProcessHeap(), 0, folder);
  return unix.toStdWString();
}

// A junction at `link` to the folder `target`, for the length of a test. Wine makes no
// junctions; there a Unix symbolic link, which Wine shows as a reparse point, stands in.
class FolderLink {
 public:
  FolderLink(const QString& link, const QString& target) : link_(link) {
    made_ = makeJunction(target) || makeUnixLink(target);
  }
  ~FolderLink() {
    if (!made_ || RemoveDirectoryW(native(link_).c_str())) return;
    // A Unix link: RemoveDirectoryW would look into its target.
    startUnixProgram(L"Z:\\bin\\rm \"" + unixPathOf(link_) + L"\"");
    EXPECT_TRUE(waitFor([&] { return attributesOf(link_) == INVALID_FILE_ATTRIBUTES; }));
  }
  FolderLink(const FolderLink&) = delete;
  FolderLink& operator=(const FolderLink&) = delete;
  bool made() const { return made_; }

 private:
  bool makeJunction(const QString& target) {
    if (!CreateDirectoryW(native(link_).c_str(), nullptr)) return false;
    const HANDLE folder =
        CreateFileW(native(link_).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    bool made = false;
    if (folder != INVALID_HANDLE_VALUE) {
      const std::wstring substitute = L"\\??\\" + native(target);
      const std::wstring print = native(target);
      // REPARSE_DATA_BUFFER's mount point form: its header, four offsets and lengths, and
      // both names, each ending in a NUL.
      struct {
        DWORD tag;
        WORD dataLength;
        WORD reserved;
        WORD substituteOffset, substituteLength, printOffset, printLength;
        wchar_t names[2048];
      } buffer{};
      const WORD substituteBytes = WORD(substitute.size() * sizeof(wchar_t));
      const WORD printBytes = WORD(print.size() * sizeof(wchar_t));
      buffer.tag = IO_REPARSE_TAG_MOUNT_POINT;
      buffer.substituteLength = substituteBytes;
      buffer.printOffset = WORD(substituteBytes + sizeof(wchar_t));
      buffer.printLength = printBytes;
      std::memcpy(buffer.names, substitute.c_str(), substituteBytes);
      std::memcpy(buffer.names + substitute.size() + 1, print.c_str(), printBytes);
      buffer.dataLength =
          WORD(4 * sizeof(WORD) + substituteBytes + printBytes + 2 * sizeof(wchar_t));
      DWORD returned = 0;
      made = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, &buffer, buffer.dataLength + 8,
                             nullptr, 0, &returned, nullptr);
      CloseHandle(folder);
    }
    if (!made) RemoveDirectoryW(native(link_).c_str());
    return made;
  }

  bool makeUnixLink(const QString& target) {
    const std::wstring from = unixPathOf(target), to = unixPathOf(link_);
    if (from.empty() || to.empty()) return false;
    if (!startUnixProgram(L"Z:\\bin\\ln -s \"" + from + L"\" \"" + to + L"\"")) return false;
    return waitFor([&] { return isReparsePoint(link_); });
  }

  QString link_;
  bool made_ = false;
};

void saveRenown(CareerWindow& window, const QString& renown) {
  window.scan();
  window.choose("Combo15", "Kaleun");
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  test::replaceText(window.control<QLineEdit>("Text5"), renown);
  test::click(window.control<QPushButton>("Command4"));
}

QStringList backupsOf(const QString& career) {
  return QDir(CareerBackups::root() + "/" + career)
      .entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString backupFile(const QString& career, const QString& backup, const QString& file) {
  return CareerBackups::root() + "/" + career + "/" + backup + "/" + file;
}

class WindowsCareerBackup : public test::CareerTest {
 protected:
  WindowsCareerBackup() { window.addCareer("Kaleun", careers_, patrols_); }
  void TearDown() override {
    SetFileAttributesW(native(careerFile()).c_str(), FILE_ATTRIBUTE_NORMAL);
    SetFileAttributesW(native(patrolFile()).c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  QString careerFile() const { return window.careerFilePath("Kaleun"); }
  QString patrolFile() const { return window.patrolFilePath("Kaleun"); }
  void setAttributes(const QString& path, DWORD attributes) {
    ASSERT_TRUE(SetFileAttributesW(native(path).c_str(), attributes)) << path.toStdString();
    ASSERT_EQ(attributesOf(path) & attributes, attributes) << "the file system keeps them";
  }

  const QByteArray careers_ = test::toCrlf(test::careerFile(1));
  const QByteArray patrols_ = test::toCrlf(test::patrolFile(1));
};

// attrib +h on both files, or +s, or both: the save replaces them all the same, so the
// backup holds them all the same.
class HiddenCareerFiles : public WindowsCareerBackup,
                          public ::testing::WithParamInterface<DWORD> {};

TEST_P(HiddenCareerFiles, AreBackedUpBeforeTheSave) {
  setAttributes(careerFile(), GetParam());
  setAttributes(patrolFile(), GetParam());

  saveRenown(window, "777");

  EXPECT_NE(readBytes(careerFile()), careers_);
  EXPECT_EQ(attributesOf(careerFile()) & GetParam(), GetParam());
  const QStringList backups = backupsOf("Kaleun");
  ASSERT_EQ(backups.size(), 1);
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[0], "careers.cfg")), careers_);
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[0], "patrols.cfg")), patrols_);
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[0], CareerBackups::kMarkerFile)),
            "[BACKUP]\r\nNumber=1\r\nBefore=save\r\nOriginal=1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Attributes, HiddenCareerFiles,
                         ::testing::Values(DWORD(FILE_ATTRIBUTE_HIDDEN),
                                           DWORD(FILE_ATTRIBUTE_SYSTEM),
                                           DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)));

// One of the files the save would write cannot be copied (another program holds it open,
// sharing nothing): the backup fails, and nothing is written.
TEST_F(WindowsCareerBackup, AFileThatCannotBeCopiedStopsTheSave) {
  setAttributes(careerFile(), FILE_ATTRIBUTE_HIDDEN);
  setAttributes(patrolFile(), FILE_ATTRIBUTE_HIDDEN);
  window.scan();
  window.choose("Combo15", "Kaleun");
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  test::replaceText(window.control<QLineEdit>("Text5"), "777");
  const HANDLE held = CreateFileW(native(patrolFile()).c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  test::click(window.control<QPushButton>("Command4"));
  CloseHandle(held);

  EXPECT_EQ(window.messages.take(), std::vector<Message>({test::kCareerNotBackedUp}));
  EXPECT_EQ(readBytes(careerFile()), careers_);
  EXPECT_EQ(readBytes(patrolFile()), patrols_);
  EXPECT_EQ(backupsOf("Kaleun"), QStringList()) << "no partial backup is left";
}

// A junction named like a backup, to another career's folder: the save of this career
// leaves it, and what it leads to, as they are, run after run.
TEST_F(WindowsCareerBackup, AJunctionAmongTheBackupsIsNeverFollowed) {
  const QByteArray otherCareers = test::careerFile(3), otherPatrols = test::patrolFile(3);
  window.addCareer("狼群", otherCareers, otherPatrols);
  QStringList numbered;
  for (int n = 1; n <= 10; ++n) {
    numbered.append(QStringLiteral("2001-01-%1_12-00-00-000").arg(n + 1, 2, 10, QChar(u'0')));
    test::writeBytes(backupFile("Kaleun", numbered.back(), "careers.cfg"), "old");
    test::writeBytes(backupFile("Kaleun", numbered.back(), "patrols.cfg"), "old");
    test::writeBytes(backupFile("Kaleun", numbered.back(), CareerBackups::kMarkerFile),
                     "[BACKUP]\r\nNumber=" + QByteArray::number(n) + "\r\n");
  }
  const QString linkPath = CareerBackups::root() + "/Kaleun/2019-01-01_00-00-00-000";
  const FolderLink link(linkPath, window.careerFolder("狼群"));
  if (!link.made()) GTEST_SKIP() << "this system makes neither junctions nor links";
  ASSERT_TRUE(isReparsePoint(linkPath));

  saveRenown(window, "777");
  ASSERT_NE(readBytes(careerFile()), careers_);
  {
    ProfileStore profile;
    const QDateTime later(QDate(2040, 1, 1), QTime(12, 0));
    CareerBackups nextRun(profile, [later] { return later; });
    ASSERT_TRUE(nextRun.makeOnce("Kaleun", careerFile(), patrolFile()));
  }

  EXPECT_EQ(readBytes(window.careerFilePath("狼群")), otherCareers);
  EXPECT_EQ(readBytes(window.patrolFilePath("狼群")), otherPatrols);
  EXPECT_EQ(QDir(window.careerFolder("狼群"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"careers.cfg", "patrols.cfg"}));
  EXPECT_TRUE(isReparsePoint(linkPath));
  QStringList backups = backupsOf("Kaleun");
  ASSERT_TRUE(backups.removeOne(QFileInfo(linkPath).fileName()));
  EXPECT_EQ(backups.size(), 10);
  EXPECT_EQ(backups.mid(0, 8), numbered.mid(2)) << "the two first made are dropped";
}

}  // namespace
}  // namespace brakvell
