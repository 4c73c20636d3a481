// Driving a shown window as an ordinary user, in a forked copy of the test.
#pragma once

#include <functional>

class QWidget;

namespace brakvell::test {

// Shows `window`, then runs `body` through runUnprivileged. The child paints nothing: the
// fork did not copy the painting threads, and a paint would wait for them for ever.
int runUnprivilegedOn(QWidget& window, const std::function<int()>& body);

}  // namespace brakvell::test
