// Each file a write replaces or makes is synced to the disk once, not again on its way into
// place, and each folder once after its files are in place.
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

// On Windows each move is written through: no folder is synced apart.
#ifdef Q_OS_WIN
constexpr int kFolderSyncs = 0;
#else
constexpr int kFolderSyncs = 1;
#endif

const QString kRecord = QStringLiteral("own/replacing.ini");

struct SyncCase {
  const char* name;
  bool (*operate)(ProfileStore& store);
  QStringList written;  // the files written or made, in the scratch folder
  QStringList folders;  // the folders that hold them
};

void PrintTo(const SyncCase& c, std::ostream* out) { *out << c.name; }

bool pairInAReaction(ProfileStore& store, const QString& record) {
  store.beginReaction();
  store.writeValue("A", "k", "2", "a.cfg");
  store.writeValue("B", "k", "2", "sub/b.cfg");
  const bool whole = record.isEmpty() ? (store.commit(), true) : store.commitTogether(record);
  return store.endReaction().empty() && whole;
}

const SyncCase kCases[] = {
    {"WriteOutsideAReaction",
     [](ProfileStore& store) { return store.writeValue("A", "k", "2", "a.cfg"); },
     {"a.cfg"},
     {""}},
    {"ReactionWritingTwoFolders",
     [](ProfileStore& store) { return pairInAReaction(store, {}); },
     {"a.cfg", "sub/b.cfg"},
     {"", "sub"}},
    {"PairTogetherWithItsRecord",
     [](ProfileStore& store) { return pairInAReaction(store, kRecord); },
     {"a.cfg", "sub/b.cfg", kRecord},
     {"", "sub", "own"}},
    // A career's pair: one folder, synced once after both moves.
    {"PairInOneFolderTogether",
     [](ProfileStore& store) {
       store.beginReaction();
       store.writeValue("A", "k", "2", "a.cfg");
       store.writeValue("C", "k", "2", "c.cfg");
       const bool whole = store.commitTogether(kRecord);
       return store.endReaction().empty() && whole;
     },
     {"a.cfg", "c.cfg", kRecord},
     {"", "own"}},
    {"WholeFiles",
     [](ProfileStore& store) {
       return !store.writeFiles({{"a.cfg", "[A]\nk=3\n"}, {"sub/b.cfg", "[B]\nk=3\n"}});
     },
     {"a.cfg", "sub/b.cfg"},
     {"", "sub"}},
    {"WholeFilesTogetherWithTheirRecord",
     [](ProfileStore& store) {
       return !store.writeFiles({{"a.cfg", "[A]\nk=3\n"}, {"sub/b.cfg", "[B]\nk=3\n"}}, kRecord);
     },
     {"a.cfg", "sub/b.cfg", kRecord},
     {"", "sub", "own"}},
    {"Copy",
     [](ProfileStore& store) { return store.copyFile("a.cfg", "sub/a.baa"); },
     {"sub/a.baa"},
     {"sub"}},
    {"OwnFile",
     [](ProfileStore& store) { return store.writeFile("own/mine.ini", "[M]\n"); },
     {"own/mine.ini"},
     {"own"}},
};

class SyncOnce : public ::testing::TestWithParam<SyncCase> {
 protected:
  SyncOnce() {
    writeBytes(game.path("a.cfg"), "[A]\r\nk=1\r\n");
    writeBytes(game.path("sub/b.cfg"), "[B]\r\nk=1\r\n");
    writeBytes(game.path("c.cfg"), "[C]\r\nk=1\r\n");
    writeBytes(game.path("own/old.ini"), "[O]\n");
  }
  ~SyncOnce() override { setDataSyncObserver({}); }
  QString place(const QString& relative) const { return placeOf(game.path(relative)); }
  // A file by its folder's canonical path: a record is gone by the time the test looks.
  static QString placeOf(const QString& path) {
    const QFileInfo info(path);
    return QFileInfo(info.absolutePath()).canonicalFilePath() + u'/' + info.fileName();
  }

  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
};

TEST_P(SyncOnce, EachWrittenFileAndEachFolderIsSyncedOnce) {
  const SyncCase& c = GetParam();
  QStringList dataSynced, foldersSynced;
  setDataSyncObserver([&](const QString& target) { dataSynced << target; });
  store.setFolderSync([&](const QString& folder) {
    foldersSynced << folder;
    return syncFolder(folder);
  });

  ASSERT_TRUE(c.operate(store));

  QMap<QString, int> perFile, perFolder;
  for (const QString& file : dataSynced) ++perFile[placeOf(file)];
  for (const QString& folder : foldersSynced) ++perFolder[QFileInfo(folder).canonicalFilePath()];
  QMap<QString, int> expectedFiles, expectedFolders;
  for (const QString& file : c.written) expectedFiles[place(file)] = 1;
  for (const QString& folder : c.folders)
    if (kFolderSyncs > 0)
      expectedFolders[QFileInfo(game.path(folder)).canonicalFilePath()] = kFolderSyncs;
  EXPECT_EQ(perFile, expectedFiles);
  EXPECT_EQ(perFolder, expectedFolders);
  for (const QString& file : c.written)
    if (file != kRecord) {
      EXPECT_FALSE(readBytes(game.path(file)).isEmpty()) << file.toStdString();
    }
  EXPECT_FALSE(QFileInfo::exists(game.path(kRecord))) << "the record is removed once done";
}

INSTANTIATE_TEST_SUITE_P(Writes, SyncOnce, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
