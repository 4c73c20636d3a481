#include "support/StartupUnprivileged.h"

#include <QTest>
#include <QWidget>

#include "support/Unprivileged.h"

namespace brakvell::test {

int runUnprivilegedOn(QWidget& window, const std::function<int()>& body) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return -1;
  return runUnprivileged([&] {
    window.setUpdatesEnabled(false);
    return body();
  });
}

}  // namespace brakvell::test
