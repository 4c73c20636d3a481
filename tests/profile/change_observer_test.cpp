// The change observer: once a reaction's files are in place, the keys whose values changed,
// each once with the value written, and the file's bytes as written; nothing for a write
// that changed nothing or did not land.
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::writeBytes;

struct Report {
  QString file;
  QStringList changes;  // section/key=value
  QByteArray bytes;
  bool operator==(const Report&) const = default;
};

void PrintTo(const Report& report, std::ostream* out) {
  *out << report.file.toStdString() << ": " << report.changes.join(", ").toStdString();
}

class ChangeObserver : public ::testing::Test {
 protected:
  ChangeObserver() {
    writeBytes(game.settingsPath(), "[S]\r\na=1\r\nb=\"2\"\r\n");
    store.setChangeObserver([this](const QString& file, const std::vector<KeyChange>& changes,
                                   const QByteArray& bytes) {
      Report report{file, {}, bytes};
      for (const KeyChange& change : changes)
        report.changes << change.section + u'/' + change.key + u'=' + change.value;
      reports.push_back(report);
    });
  }
  test::ScratchGame game{test::ScratchGame::Contents::Empty};
  ProfileStore store;
  std::vector<Report> reports;
};

TEST_F(ChangeObserver, AWriteOutsideAReactionIsReportedWithTheBytesWritten) {
  ASSERT_TRUE(store.writeValue("S", "a", "7", "./data/Cfg/basic.cfg"));
  ASSERT_TRUE(store.writeValue("S", "a", "7", "./data/Cfg/basic.cfg"));  // as it is
  EXPECT_EQ(
      reports,
      (std::vector<Report>{{"./data/Cfg/basic.cfg", {"S/a=7"}, readBytes(game.settingsPath())}}));
}

TEST_F(ChangeObserver, AReactionReportsEachChangedKeyOnceAtItsEnd) {
  store.beginReaction();
  store.writeValue("S", "a", "3", "./data/Cfg/basic.cfg");
  store.writeValue("s", "A", "4", "./data/cfg/basic.cfg");  // one key, spelled otherwise
  store.writeValue("S", "b", "2", "./data/Cfg/basic.cfg");  // reads as it is, unquoted
  store.writeValue("S", "c", "5", "./data/Cfg/basic.cfg");  // a new key
  store.writeValue("S", "c", "", "./data/Cfg/basic.cfg");   // and empty: still new
  EXPECT_TRUE(reports.empty()) << "nothing before the reaction ends";
  EXPECT_TRUE(store.endReaction().empty());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].changes, QStringList({"S/a=4", "S/c="}));
  EXPECT_EQ(reports[0].bytes, readBytes(game.settingsPath()));
}

TEST_F(ChangeObserver, AKeyWrittenBackAsItWasOrAWriteThatDidNotLandIsNotReported) {
  store.beginReaction();
  store.writeValue("S", "a", "9", "./data/Cfg/basic.cfg");
  store.writeValue("S", "a", "1", "./data/Cfg/basic.cfg");
  EXPECT_TRUE(store.endReaction().empty());
  store.beginReaction();
  store.writeValue("S", "a", "9", "./data/Cfg/basic.cfg");
  store.writeValue("S", "a", "9", "./missing/basic.cfg");  // refused: the whole reaction is
  EXPECT_FALSE(store.endReaction().empty());
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\na=1\r\nb=\"2\"\r\n");
}

}  // namespace
}  // namespace brakvell
