// Every settings format is a file here, the native one included.
#include "app/ProgramSettings.h"

namespace brakvell {

bool ProgramSettings::inFiles(QSettings::Format) { return true; }

}  // namespace brakvell
