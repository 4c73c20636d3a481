// brakvell-profile: reads and writes single keys of profile files from the command line.
#include "Version.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "profile/StandardStreams.h"
#include "profile/tool/ToolArguments.h"

#include <QByteArrayView>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: brakvell-profile get SECTION KEY FILE\n"
    "       brakvell-profile set SECTION KEY VALUE FILE\n"
    "       brakvell-profile batch   (commands on standard input, one per line, fields\n"
    "                                 separated by tabs: get/set and the arguments above)\n"
    "       brakvell-profile --help | --version\n"
    "Prints the value (get), or ok / error: REASON (batch set). Exit status: 0 on success,\n"
    "1 when a file could not be read or written, a batch line failed or the output\n"
    "was lost, 2 on wrong usage.\n"
    "Arguments and output are UTF-8; files are in code page 936.\n";

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void printError(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

// Standard output with every write, the flush and the close checked: a value or an "ok"
// that never reaches the caller is a failure, as a write to a file that fails is.
class Output {
 public:
  // False when `text` could not be written, now or before.
  bool print(QByteArrayView text) {
    wrote_ = true;
    if (error_ != 0) return false;
    errno = 0;
    if (std::fwrite(text.data(), 1, size_t(text.size()), stdout) != size_t(text.size()))
      return failed();
    return true;
  }
  bool print(const QString& text) { return print(QByteArrayView(text.toUtf8())); }

  bool flush() {
    if (error_ != 0) return false;
    errno = 0;
    return std::fflush(stdout) == 0 || failed();
  }

  // Flushes and closes standard output: false when anything written was lost.
  bool close() {
    const bool flushed = flush();
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;
    // A closed standard output is no failure for a command that prints nothing (a set).
    if (flushed && !closed && (wrote_ || errno != EBADF)) failed();
    return error_ == 0;
  }

  QString reason() const { return errorText(error_); }

 private:
  bool failed() {
    error_ = errno != 0 ? errno : EIO;
    return false;
  }

  bool wrote_ = false;
  int error_ = 0;
};

// Standard input a line at a time, without its '\n'. A line is kept up to the bound of a
// profile file: a longer one can hold no command that a file could take, and is only
// skipped, so that the input costs no more memory than one file.
class LineReader {
 public:
  enum class Line { Read, TooLong, End };

  Line next(std::string& line) {
    line.clear();
    bool tooLong = false;
    for (int c = std::getchar();; c = std::getchar()) {
      if (c == EOF) {
        if (std::ferror(stdin)) error_ = errno != 0 ? errno : EIO;
        return tooLong ? Line::TooLong : line.empty() ? Line::End : Line::Read;
      }
      if (c == '\n') return tooLong ? Line::TooLong : Line::Read;
      if (tooLong) continue;
      if (line.size() == kMaxLine) {
        tooLong = true;
        std::string().swap(line);
        continue;
      }
      if (line.size() == line.capacity())
        line.reserve(std::min(std::max<size_t>(2 * line.capacity(), 256), kMaxLine));
      line.push_back(char(c));
    }
  }

  // Why standard input could not be read to its end, or 0.
  int error() const { return error_; }

 private:
  static constexpr size_t kMaxLine = size_t(brakvell::kMaxProfileFileSize);
  int error_ = 0;
};

QString reasonOf(brakvell::ProfileStore& store) {
  const std::vector<brakvell::WriteFailure> failures = store.takeFailures();
  return failures.empty() ? QStringLiteral("the write failed") : failures.front().reason;
}

// One command; `out` receives its line of output. Returns the exit status it stands for.
int run(brakvell::ProfileStore& store, const QStringList& command, QString* out) {
  if (command.size() == 4 && command[0] == u"get") {
    // One read tells a file that is missing (an empty value) from one that cannot be read.
    store.beginReaction();
    const QString why = store.whyUnreadable(command[3]);
    *out = why.isEmpty() ? store.readValue(command[1], command[2], command[3]) : why;
    store.endReaction();
    return why.isEmpty() ? 0 : 1;
  }
  if (command.size() == 5 && command[0] == u"set") {
    if (store.writeValue(command[1], command[2], command[3], command[4])) return 0;
    *out = reasonOf(store);
    return 1;
  }
  return 2;
}

// Each line is answered before the next is read; once an answer cannot be written, no
// further line runs, since its answer would be lost too.
int batch(brakvell::ProfileStore& store, Output& output) {
  int status = 0;
  LineReader input;
  std::string line;
  for (LineReader::Line got; (got = input.next(line)) != LineReader::Line::End;) {
    QString answer;
    if (got == LineReader::Line::TooLong) {
      answer =
          QStringLiteral("error: the line is longer than %1 MB, more than a profile file holds")
              .arg(brakvell::kMaxProfileFileSize >> 20);
      status = 1;
    } else {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const QStringList command = QString::fromUtf8(line).split(u'\t');
      QString text;
      const int result = run(store, command, &text);
      if (command[0] == u"get" && result == 0)
        answer = text;
      else if (result == 0)
        answer = QStringLiteral("ok");
      else
        answer = QStringLiteral("error: %1")
                     .arg(result == 2 ? QStringLiteral("not a command: get or set with its "
                                                       "fields separated by tabs")
                                      : text);
      if (result != 0) status = 1;
    }
    if (!output.print(answer + u'\n') || !output.flush()) return 1;
  }
  if (input.error() != 0) {
    printError(
        QStringLiteral("brakvell-profile: standard input: %1\n").arg(errorText(input.error())));
    return 1;
  }
  return status;
}

int runTool(const QStringList& arguments, Output& output) {
  if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
    output.print(QByteArrayView(kUsage));
    return 0;
  }
  if (arguments == QStringList{"--version"}) {
    output.print(QByteArrayView("brakvell-profile " BRAKVELL_VERSION "\n"));
    return 0;
  }
  brakvell::ProfileStore store;
  if (arguments == QStringList{"batch"}) return batch(store, output);
  QString text;
  switch (run(store, arguments, &text)) {
    case 0:
      if (arguments[0] == u"get") output.print(text + u'\n');
      return 0;
    case 1:
      printError(QStringLiteral("brakvell-profile: %1: %2\n").arg(arguments.last(), text));
      return 1;
    default:
      std::fputs(kUsage, stderr);
      return 2;
  }
}

}  // namespace

// No application object: the tool needs no event loop, and on Windows one would tie the
// process to the desktop, which under Wine starts a desktop process first.
int main(int argc, char** argv) {
  useBinaryStandardStreams();
  Output output;
  const int status = runTool(toolArguments(argc, argv), output);
  if (!output.close()) {
    printError(QStringLiteral("brakvell-profile: standard output: %1\n").arg(output.reason()));
    return 1;
  }
  return status;
}
