#include "support/SafetyWindow.h"
#include "support/StartedWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include "support/ModalDialogs.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"

namespace brakvell::test {

SafetyWindow::SafetyWindow() { EXPECT_TRUE(test::startWindow(form, messages)); }

QString SafetyWindow::scratch() const { return QFileInfo(game.root()).path(); }

FileTree filesBelow(const QString& root) {
  FileTree tree;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    tree.insert(QDir(root).relativeFilePath(path),
                it.fileInfo().isDir() ? QByteArray("<folder>") : readBytes(path));
  }
  return tree;
}

namespace {

// Where two versions of a file first differ, as a readable line.
QString firstDifference(const QByteArray& expected, const QByteArray& actual) {
  const QList<QByteArray> a = expected.split('\n'), b = actual.split('\n');
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    const QByteArray x = i < a.size() ? a[i] : "<end>", y = i < b.size() ? b[i] : "<end>";
    if (x != y)
      return QStringLiteral("line %1: expected \"%2\", found \"%3\"")
          .arg(i + 1)
          .arg(QString::fromLatin1(x.left(80).toPercentEncoding(" =[];.-")),
               QString::fromLatin1(y.left(80).toPercentEncoding(" =[];.-")));
  }
  return QStringLiteral("same lines");
}

}  // namespace

QString differences(const FileTree& expected, const FileTree& actual) {
  QStringList lines;
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    if (!actual.contains(it.key()))
      lines << it.key() + ": gone";
    else if (actual[it.key()] != it.value())
      lines << it.key() + ": " + firstDifference(it.value(), actual[it.key()]);
  }
  for (auto it = actual.begin(); it != actual.end(); ++it)
    if (!expected.contains(it.key())) lines << it.key() + ": new";
  return lines.join('\n');
}

#ifndef Q_OS_WIN
namespace {

int failedParts() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return 0;
  int failed = 0;
  for (int i = 0; i < test->result()->total_part_count(); ++i)
    failed += test->result()->GetTestPartResult(i).failed();
  return failed;
}

// Enough for any number of message boxes a reaction shows; the pipe holds 64 KiB.
constexpr qsizetype kMostReported = 60000;

}  // namespace

ChildRun runUnprivilegedCopy(const std::function<int(std::vector<Message>& shown)>& body) {
  int ends[2];
  if (::pipe(ends) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  ChildRun run;
  run.result = runUnprivileged([&] {
    ::close(ends[0]);
    const NoPainting noPainting;
    const int failedBefore = failedParts();
    std::vector<Message> shown;
    const int result = body(shown);
    QByteArray report;
    QDataStream out(&report, QIODevice::WriteOnly);
    out << (failedParts() != failedBefore) << qint32(shown.size());
    for (const Message& message : shown) out << message.title << message.text;
    report.truncate(kMostReported);
    for (qsizetype written = 0; written < report.size();) {
      const ssize_t n = ::write(ends[1], report.constData() + written, report.size() - written);
      if (n <= 0) break;
      written += n;
    }
    ::close(ends[1]);
    return result;
  });
  ::close(ends[1]);
  QByteArray report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(ends[0]);
  QDataStream in(report);
  qint32 count = 0;
  in >> run.inputFailed >> count;
  for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    Message message;
    in >> message.title >> message.text;
    run.shown.push_back(message);
  }
  if (in.status() != QDataStream::Ok) ADD_FAILURE() << "the copy's report is incomplete";
  return run;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous_), 0);
  rlimit lowered = previous_;
  lowered.rlim_cur = bytes;
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
}

FileSizeLimit::~FileSizeLimit() {
  // The soft limit may rise again up to the hard limit, which was never lowered.
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &previous_), 0);
  std::signal(SIGXFSZ, previousHandler_);
}

#endif

void pasteText(QWidget* box, const QString& text) {
  click(box);
  if (::testing::Test::HasFatalFailure()) return;
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void commitText(QWidget* box, const QString& text) {
  click(box);
  if (::testing::Test::HasFatalFailure()) return;
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box, &event);
}

}  // namespace brakvell::test
