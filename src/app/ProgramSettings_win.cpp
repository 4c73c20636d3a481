// The native format is the registry, which has no file to look at; the INI format (the
// tests') is a file.
#include "app/ProgramSettings.h"

namespace brakvell {

bool ProgramSettings::inFiles(QSettings::Format format) {
  return format != QSettings::NativeFormat;
}

}  // namespace brakvell
