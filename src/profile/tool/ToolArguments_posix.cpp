// POSIX arguments are main()'s, in the locale's encoding (UTF-8), as Qt itself takes them.
#include "profile/tool/ToolArguments.h"

QStringList toolArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}
