// The documents folder on Windows: the user's own.
#include "career/DocumentsFolder.h"

namespace brakvell {

namespace {

class WindowsDocumentsFolder : public DocumentsFolder {
 public:
  QString path() const override { return standardDocumentsFolder(); }
};

}  // namespace

std::unique_ptr<DocumentsFolder> systemDocumentsFolder() {
  return std::make_unique<WindowsDocumentsFolder>();
}

}  // namespace brakvell
