// Careers on Windows: the shell's documents folder, and career folders told apart by their
// attributes as the file system keeps them.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <windows.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerEditor.h"
#include "career/CareerFolders.h"
#include "career/DocumentsFolder.h"
#include "support/CareerFixtures.h"
#include "support/ScratchGame.h"
#include "support/UserInput.h"
#include "windows/KnownFolder.h"

namespace brakvell {
namespace {

// The bits the program decides by are the file system's own.
static_assert(quint32(kAttributeReadOnly) == FILE_ATTRIBUTE_READONLY);
static_assert(quint32(kAttributeHidden) == FILE_ATTRIBUTE_HIDDEN);
static_assert(quint32(kAttributeSystem) == FILE_ATTRIBUTE_SYSTEM);
static_assert(quint32(kAttributeDirectory) == FILE_ATTRIBUTE_DIRECTORY);

QStringList entriesOf(const ChoiceCombo* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries.append(combo->itemText(i));
  return entries;
}

const wchar_t* native(const QString& path) {
  static QString held;
  held = QDir::toNativeSeparators(path);
  return reinterpret_cast<const wchar_t*>(held.utf16());
}

// Paths past Windows's own path handling, taken as named: the only way to make and reach a
// folder named "Hans." or "CON" (Qt's paths, as the program's, go through that handling).
std::wstring asNamed(const QString& path) {
  return L"\\\\?\\" + QDir::toNativeSeparators(QDir::cleanPath(path)).toStdWString();
}

bool makeFolderAsNamed(const QString& path) {
  return CreateDirectoryW(asNamed(path).c_str(), nullptr);
}

bool writeFileAsNamed(const QString& path, const QByteArray& bytes) {
  const HANDLE file = CreateFileW(asNamed(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr) &&
                  written == DWORD(bytes.size());
  return CloseHandle(file) && ok;
}

QByteArray readFileAsNamed(const QString& path) {
  const HANDLE file = CreateFileW(asNamed(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<cannot be opened>";
  QByteArray bytes(1 << 16, '\0');
  DWORD read = 0;
  if (!ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr)) read = 0;
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

// Every name of `folder`'s entries, as the file system holds them.
QStringList namesAsListed(const QString& folder) {
  WIN32_FIND_DATAW entry;
  const HANDLE find = FindFirstFileW((asNamed(folder) + L"\\*").c_str(), &entry);
  QStringList names;
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const QString name = QString::fromWCharArray(entry.cFileName);
    if (name != "." && name != "..") names.append(name);
  } while (FindNextFileW(find, &entry));
  FindClose(find);
  names.sort();
  return names;
}

QString shellDocuments() { return test::knownFolder(FOLDERID_Documents); }

TEST(WindowsCareers, TheCareersRootLiesInTheShellsDocumentsFolder) {
  const QString documents = shellDocuments();
  ASSERT_FALSE(documents.isEmpty());
  EXPECT_EQ(systemDocumentsFolder()->path(), documents);
  EXPECT_FALSE(documents.endsWith('\\'));

  test::ScratchGame game{test::ScratchGame::Contents::Empty};
  test::RecordedMessages messages;
  Form1 form(messages);
  form.career().scan();
  EXPECT_EQ(form.career().careersRoot(), documents + "\\SH3\\data\\cfg\\Careers\\");
}

TEST(WindowsCareers, FoldersCountByTheirAttributes) {
  test::CareerWindow window;
  const QString root = window.careersRoot();
  const struct {
    const char* name;
    DWORD attributes;
  } folders[] = {
      {"Plain", 0},
      {"Archived", FILE_ATTRIBUTE_ARCHIVE},
      {"ReadOnly", FILE_ATTRIBUTE_READONLY},
      {"NotIndexed", FILE_ATTRIBUTE_NOT_CONTENT_INDEXED},
      {"中文生涯", 0},
      {"Hidden", FILE_ATTRIBUTE_HIDDEN},
      {"System", FILE_ATTRIBUTE_SYSTEM},
      {"HiddenSystem", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
  };
  for (const auto& folder : folders) {
    const QString path = root + QString::fromUtf8(folder.name);
    ASSERT_TRUE(QDir().mkpath(path));
    if (folder.attributes == 0) continue;
    ASSERT_TRUE(SetFileAttributesW(native(path), folder.attributes | FILE_ATTRIBUTE_DIRECTORY));
    // The bits that decide must be there; the file system may drop the others.
    const DWORD deciding = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_EQ(GetFileAttributesW(native(path)) & deciding, folder.attributes & deciding)
        << folder.name;
  }
  test::writeBytes(root + "notes.cfg", "[INIT]\r\n");
  const QString hiddenFile = root + "hidden.cfg";
  test::writeBytes(hiddenFile, "[INIT]\r\n");
  ASSERT_TRUE(SetFileAttributesW(native(hiddenFile), FILE_ATTRIBUTE_HIDDEN));

  window.scan();

  EXPECT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")),
            QStringList({"Archived", "NotIndexed", "Plain", "ReadOnly", "中文生涯"}));
}

// Windows would open "Hans." and "Hans " as "Hans", and "CON" or "con.txt" as the console.
TEST(WindowsCareers, NamesWindowsChangesAreLeftOut) {
  test::CareerWindow window;
  const QString root = window.careersRoot();
  const char* const names[] = {"Hans",     "Hans.", "Hans ",        "Hans..", "CON",
                               "con.txt",  "Nul",   "aux.cfg",      "PRN",    "COM1",
                               "lpt9.sav", "COM10", "Kaleun .1941", "CONSOLE"};
  for (const char* name : names) {
    ASSERT_TRUE(makeFolderAsNamed(root + name)) << name;
    ASSERT_TRUE(writeFileAsNamed(root + name + "/careers.cfg", test::careerFile(1))) << name;
    ASSERT_TRUE(writeFileAsNamed(root + name + "/patrols.cfg", test::patrolFile(1))) << name;
  }
  ASSERT_EQ(namesAsListed(root).size(), qsizetype(std::size(names))) << "each a folder of its own";

  window.scan();

  EXPECT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")),
            QStringList({"COM10", "CONSOLE", "Hans", "Kaleun .1941"}));
}

// A save in "Hans" lands in "Hans" alone, and "Hans.", never offered, keeps its bytes.
TEST(WindowsCareers, ASaveBesideATrailingDotTwinLandsInItsOwnFolder) {
  test::CareerWindow window;
  const QString root = window.careersRoot();
  window.addCareer("Hans", test::careerFile(1), test::patrolFile(1));
  ASSERT_TRUE(makeFolderAsNamed(root + "Hans."));
  const QByteArray twinCareers = test::careerFile(2), twinPatrols = test::patrolFile(2);
  ASSERT_TRUE(writeFileAsNamed(root + "Hans./careers.cfg", twinCareers));
  ASSERT_TRUE(writeFileAsNamed(root + "Hans./patrols.cfg", twinPatrols));
  window.scan();
  ASSERT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")), QStringList({"Hans"}));

  window.choose("Combo15", "Hans");
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  test::replaceText(window.control<QLineEdit>("Text5"), "1234");
  test::click(window.control<QPushButton>("Command4"));

  EXPECT_EQ(window.messages.take(), std::vector<test::Message>{});
  EXPECT_TRUE(test::readBytes(window.careerFilePath("Hans")).contains("Renown=1234"));
  EXPECT_EQ(readFileAsNamed(root + "Hans./careers.cfg"), twinCareers);
  EXPECT_EQ(readFileAsNamed(root + "Hans./patrols.cfg"), twinPatrols);
  EXPECT_EQ(namesAsListed(root + "Hans."), QStringList({"careers.cfg", "patrols.cfg"}));
}

TEST(WindowsCareers, AChosenCareerIsReadThroughItsMixedSeparators) {
  test::CareerWindow window;
  window.addCareer("Kaleun", test::careerFile(1), test::patrolFile(2));
  window.scan();
  auto* combo = window.control<ChoiceCombo>("Combo15");
  ASSERT_EQ(entriesOf(combo), QStringList({"Kaleun"}));

  test::chooseByMouse(combo, 0);

  EXPECT_TRUE(window.form.career().careerFilePath().endsWith("\\Careers\\Kaleun/careers.cfg"))
      << window.form.career().careerFilePath().toStdString();
  EXPECT_EQ(window.control<ChoiceList>("List2")->count(), 2);
}

}  // namespace
}  // namespace brakvell
