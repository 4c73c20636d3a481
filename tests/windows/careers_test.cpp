// Careers on Windows: the shell's documents folder, and career folders told apart by their
// attributes as the file system keeps them.
#include <QDir>

#include <gtest/gtest.h>

#include <shlobj.h>
#include <windows.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerEditor.h"
#include "career/CareerFolders.h"
#include "career/DocumentsFolder.h"
#include "support/CareerFixtures.h"
#include "support/UserInput.h"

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

QString shellDocuments() {
  PWSTR path = nullptr;
  QString documents;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
    documents = QString::fromWCharArray(path);
  CoTaskMemFree(path);
  return documents;
}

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
