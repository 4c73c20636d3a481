#include "window/GraphicalSession.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace brakvell {

namespace {

// The context's strings are Qt's own literals, which outlive the program's start.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

std::vector<HeldMessage>& held() {
  static std::vector<HeldMessage> messages;
  return messages;
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held().push_back({type, context.file, context.line, context.function, context.category, text});
    return;
  }
  std::fputs(
      "brakvell: no graphical session to show the window in. Start it from the desktop, or "
      "from a terminal of the desktop session (there DISPLAY or WAYLAND_DISPLAY is set).\n",
      stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> makeApplicationOrExit(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(holdOrEnd);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const HeldMessage& m : held())
    qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
  held().clear();
  return app;
}

}  // namespace brakvell
