// brakvell-profile: reads and writes single keys of profile files from the command line.
#include "Version.h"
#include "profile/ProfileStore.h"
#include "profile/StandardStreams.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: brakvell-profile get SECTION KEY FILE\n"
    "       brakvell-profile set SECTION KEY VALUE FILE\n"
    "       brakvell-profile batch   (commands on standard input, one per line, fields\n"
    "                                 separated by tabs: get/set and the arguments above)\n"
    "       brakvell-profile --help | --version\n"
    "Prints the value (get), or ok / error: REASON (batch set). Exit status: 0 on success,\n"
    "1 when a write failed or a batch line was not understood, 2 on wrong usage.\n"
    "Arguments and output are UTF-8; files are in code page 936.\n";

void print(std::FILE* to, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

QString reasonOf(brakvell::ProfileStore& store) {
  const std::vector<brakvell::WriteFailure> failures = store.takeFailures();
  return failures.empty() ? QStringLiteral("the write failed") : failures.front().reason;
}

// One command; `out` receives its line of output. Returns the exit status it stands for.
int run(brakvell::ProfileStore& store, const QStringList& command, QString* out) {
  if (command.size() == 4 && command[0] == u"get") {
    *out = store.readValue(command[1], command[2], command[3]);
    return 0;
  }
  if (command.size() == 5 && command[0] == u"set") {
    if (store.writeValue(command[1], command[2], command[3], command[4])) return 0;
    *out = reasonOf(store);
    return 1;
  }
  return 2;
}

int batch(brakvell::ProfileStore& store) {
  int status = 0;
  std::string line;
  for (int c = std::getchar();; c = std::getchar()) {
    if (c != '\n' && c != EOF) {
      line += char(c);
      continue;
    }
    if (c == EOF && line.empty()) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const QStringList command = QString::fromUtf8(line).split(u'\t');
    line.clear();
    QString text;
    const int result = run(store, command, &text);
    if (command[0] == u"get" && result == 0)
      print(stdout, text + u'\n');
    else if (result == 0)
      print(stdout, QStringLiteral("ok\n"));
    else
      print(stdout, QStringLiteral("error: %1\n")
                        .arg(result == 2 ? QStringLiteral("not a command: get or set with its "
                                                          "fields separated by tabs")
                                         : text));
    std::fflush(stdout);
    if (result != 0) status = 1;
    if (c == EOF) break;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  useBinaryStandardStreams();
  const QStringList arguments = app.arguments().mid(1);
  if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (arguments == QStringList{"--version"}) {
    std::fputs("brakvell-profile " BRAKVELL_VERSION "\n", stdout);
    return 0;
  }
  brakvell::ProfileStore store;
  if (arguments == QStringList{"batch"}) return batch(store);
  QString text;
  switch (run(store, arguments, &text)) {
    case 0:
      if (arguments[0] == u"get") print(stdout, text + u'\n');
      return 0;
    case 1:
      print(stderr, QStringLiteral("brakvell-profile: %1: %2\n").arg(arguments.last(), text));
      return 1;
    default:
      std::fputs(kUsage, stderr);
      return 2;
  }
}
