// Durable replacements: the folder that holds a replaced file is synced before the write
// counts as done, and a failed folder sync is a failed write.
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "support/EquipmentWindow.h"
#include "support/ExpectedMessages.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"

// On Windows the replacement itself is moved in place written through: there is no folder
// to sync, and the seam these tests drive is never called.
#ifndef Q_OS_WIN

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

const QByteArray kFile = "[S]\r\nk=1\r\n";

// What an operation reported: empty when it succeeded, else the reason of its failure.
using Operation = QString (*)(ProfileStore& store);

QString firstFailure(ProfileStore& store, bool written, const QString& file) {
  std::vector<WriteFailure> failures =
      store.inReaction() ? store.endReaction() : store.takeFailures();
  if (failures.empty()) return written ? QString() : QStringLiteral("false without a failure");
  if (failures.front().file != file) return QStringLiteral("names ") + failures.front().file;
  return failures.front().reason;
}

QString copied(ProfileStore& store, const QString& from, const QString& to) {
  QString reason;
  if (store.copyFile(from, to, &reason)) return {};
  return reason.isEmpty() ? QStringLiteral("false without a reason") : reason;
}

struct DurableCase {
  const char* name;
  Operation operate;
  QStringList replaced;  // the files the operation replaces or makes, in the scratch folder
  QStringList folders;   // the folders that must be synced, in that order
};

void PrintTo(const DurableCase& c, std::ostream* out) { *out << c.name; }

const DurableCase kCases[] = {
    {"WriteOutsideAReaction",
     [](ProfileStore& store) {
       return firstFailure(store, store.writeValue("S", "k", "2", "a.cfg"), "a.cfg");
     },
     {"a.cfg"},
     {""}},
    {"NewFile",
     [](ProfileStore& store) {
       return firstFailure(store, store.writeValue("S", "k", "2", "sub/new.cfg"), "sub/new.cfg");
     },
     {"sub/new.cfg"},
     {"sub"}},
    {"ReactionWritingTwoFolders",
     [](ProfileStore& store) {
       store.beginReaction();
       store.writeValue("S", "k", "2", "a.cfg");
       store.writeValue("S", "k", "3", "sub/b.cfg");
       return firstFailure(store, true, "a.cfg");
     },
     {"a.cfg", "sub/b.cfg"},
     {"", "sub"}},
    {"CopyToANewFile",
     [](ProfileStore& store) { return copied(store, "./a.cfg", "sub/a.baa"); },
     {"sub/a.baa"},
     {"sub"}},
    {"CopyOverAFile",
     [](ProfileStore& store) { return copied(store, "sub/b.cfg", ".\\A.CFG"); },
     {"a.cfg"},
     {""}},
    {"WriteThroughALink",  // the link's target is replaced, in the target's folder
     [](ProfileStore& store) {
       return firstFailure(store, store.writeValue("S", "k", "2", "link.cfg"), "link.cfg");
     },
     {"sub/b.cfg"},
     {"sub"}},
};

class Durable : public ::testing::TestWithParam<DurableCase> {
 protected:
  void SetUp() override {
    writeBytes(game.path("a.cfg"), kFile);
    writeBytes(game.path("sub/b.cfg"), "[S]\r\nk=0\r\n");
    ASSERT_TRUE(QFile::link("sub/b.cfg", game.path("link.cfg")));
    for (const QString& file : GetParam().replaced) before.insert(file, readBytes(game.path(file)));
  }
  QString folder(const QString& relative) const {
    return QFileInfo(game.path(relative)).canonicalFilePath();
  }

  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
  QMap<QString, QByteArray> before;
};

TEST_P(Durable, SyncsTheFolderOnceTheNewFileIsInPlace) {
  const DurableCase& c = GetParam();
  QStringList synced;
  QStringList unchangedWhenSynced;
  store.setFolderSync([&](const QString& folder) {
    synced << QFileInfo(folder).canonicalFilePath();
    for (const QString& file : c.replaced)
      if (QFileInfo(game.path(file)).canonicalPath() == synced.back() &&
          readBytes(game.path(file)) == before.value(file))
        unchangedWhenSynced << file;
    return syncFolder(folder);
  });

  EXPECT_EQ(c.operate(store), "");

  QStringList expected;
  for (const QString& relative : c.folders) expected << folder(relative);
  EXPECT_EQ(synced, expected);
  EXPECT_EQ(unchangedWhenSynced, QStringList()) << "synced before the replacement";
  for (const QString& file : c.replaced)
    EXPECT_NE(readBytes(game.path(file)), before.value(file)) << file.toStdString();
}

TEST_P(Durable, AFailedFolderSyncIsAFailedWrite) {
  const DurableCase& c = GetParam();
  store.setFolderSync([](const QString&) { return QStringLiteral("the disk went away"); });

  EXPECT_EQ(c.operate(store), "the disk went away");

  // The new bytes are in place; the store reads the files as they are.
  for (const QString& file : c.replaced) {
    const QByteArray now = readBytes(game.path(file));
    EXPECT_NE(now, before.value(file)) << file.toStdString();
    EXPECT_EQ(store.readValue("S", "k", game.path(file)),
              QString::fromLatin1(now.mid(now.indexOf('=') + 1, 1)));
  }
  // Without the fault the same store writes again.
  store.setFolderSync(syncFolder);
  EXPECT_TRUE(store.writeValue("S", "k", "7", "a.cfg"));
  EXPECT_TRUE(store.takeFailures().empty());
  EXPECT_EQ(readBytes(game.path("a.cfg")), "[S]\r\nk=7\r\n");
}

INSTANTIATE_TEST_SUITE_P(Replacements, Durable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SyncFolder, SyncsAFolderAndSaysWhyAMissingOneCannotBe) {
  ScratchGame game(ScratchGame::Contents::Empty);
  EXPECT_EQ(syncFolder(game.root()), "");
  const QString missing = game.path("missing");
  const QString why = syncFolder(missing);
  EXPECT_TRUE(why.contains(missing)) << why.toStdString();
  EXPECT_TRUE(why.contains("synced")) << why.toStdString();
}

// On the real window: a save whose folder sync fails gives the failed write's message.
TEST(DurableWindow, AFailedFolderSyncGivesTheFailedWritesMessage) {
  const QByteArray settings = "[EQUIP2]\nname0=GHG\nYear0=1940\n";
  for (const bool syncFails : {true, false}) {
    SCOPED_TRACE(syncFails ? "the sync fails" : "the sync works");
    test::EquipmentWindow window(settings);
    QStringList synced;
    window.form.context().profile().setFolderSync([&](const QString& folder) {
      synced << QFileInfo(folder).canonicalFilePath();
      return syncFails ? QStringLiteral("no disk") : syncFolder(folder);
    });
    test::chooseText(window.control<ChoiceCombo>("Combo12"), "听音器");
    test::chooseText(window.control<ChoiceCombo>("Combo13"), "1943");
    test::click(window.control<QPushButton>("Command3"));

    EXPECT_EQ(synced, QStringList{QFileInfo(window.game.path("data/cfg")).canonicalFilePath()});
    const std::vector<test::Message> expected =
        syncFails ? std::vector<test::Message>{test::writeFailure(test::settingsInMessages())}
                  : std::vector<test::Message>{};
    EXPECT_EQ(window.messages.take(), expected);
    EXPECT_EQ(window.settings(), "[EQUIP2]\nname0=GHG\nYear0=1943\n");
  }
}

// The first start's backup whose folder cannot be synced is a backup that failed.
TEST(DurableWindow, AFailedSyncOfTheFirstBackupEndsTheStartUp) {
  ScratchGame game(ScratchGame::Contents::Empty);
  game.setSettings("[FATIGUE_COEF]\r\nSpecificFactor60=-0.1\r\n");
  test::RecordedMessages messages;
  Form1 form(messages);
  form.context().profile().setFolderSync([](const QString&) { return QStringLiteral("no disk"); });
  EXPECT_FALSE(test::startWindow(form, messages, {test::kNoGameFolder}));
  // The copy is there, but the start-up does not count on it.
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), game.settings());
}

}  // namespace
}  // namespace brakvell

#endif
