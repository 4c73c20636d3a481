// A writer killed at random moments never leaves a torn settings file.
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

#include "support/ScratchGame.h"

namespace brakvell {
namespace {

using namespace std::chrono_literals;

const QByteArray kKeyLine = "ForeTube12=";

// The file as it must be after a complete write of `value` to the watched key.
QByteArray withValue(const QByteArray& original, const QByteArray& value) {
  const qsizetype at = original.indexOf("\r\n" + kKeyLine, original.indexOf("[SUBMARINE_AMMO3]"));
  const qsizetype start = at + 2 + kKeyLine.size();
  const qsizetype end = original.indexOf("\r\n", start);
  return original.left(start) + value + original.mid(end);
}

TEST(CrashSafety, KilledWriterLeavesOldOrNewFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("basic.cfg");
  const QByteArray original = test::readBytes(test::sourcePath("demo/game/data/cfg/basic.cfg"));
  ASSERT_TRUE(original.contains("[SUBMARINE_AMMO3]")) << "the demo settings file is missing";
  ASSERT_GT(original.indexOf("\r\n" + kKeyLine, original.indexOf("[SUBMARINE_AMMO3]")), 0);
  test::writeBytes(path, original);

  const auto deadline = std::chrono::steady_clock::now() + 20s;
  QRandomGenerator random(20261221);
  int next = 0;  // values written so far: "v0", "v1", ...
  int kills = 0;
  QByteArray current = original;
  while (kills < 60 && std::chrono::steady_clock::now() < deadline) {
    QProcess writer;
    writer.start(QStringLiteral(BRAKVELL_BIN_DIR "/brakvell-profile"), {"batch"});
    ASSERT_TRUE(writer.waitForStarted());
    const int first = next;
    QByteArray commands;
    for (int i = 0; i < 2000; ++i, ++next)
      commands += "set\tSUBMARINE_AMMO3\tForeTube12\tv" + QByteArray::number(next) + "\t" +
                  path.toUtf8() + "\n";
    writer.write(commands);
#ifdef Q_OS_WIN
    // A Windows process (under Wine above all) takes longer to start than the whole kill
    // window: the kill comes at a random moment after its first write.
    ASSERT_TRUE(writer.waitForReadyRead(30000));
#endif
    QTest::qWait(static_cast<int>(random.bounded(5, 60)));
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());
    ++kills;

    // The file holds the state before the batch or after one of its writes, whole.
    const QByteArray now = test::readBytes(path);
    bool whole = now == current;
    for (int v = first; !whole && v < next; ++v)
      whole = now == withValue(original, "v" + QByteArray::number(v));
    ASSERT_TRUE(whole) << "torn file after kill " << kills << ":\n" << now.left(400).toStdString();
    current = now;
  }
  EXPECT_GE(kills, 10);
  EXPECT_NE(current, original) << "no write completed before any kill; the test proved nothing";
}

}  // namespace
}  // namespace brakvell
