#include "career/WarningBlink.h"

#include <QLabel>
#include <QTimer>

#include <chrono>

#include "app/EditorContext.h"

namespace brakvell {

namespace {

using std::chrono::milliseconds;

// Shown two seconds, hidden half a second, in turn: a warning that never goes unread and
// never hides long.
constexpr milliseconds kShownFor{2000};
constexpr milliseconds kHiddenFor{500};
// The first showing, from the window's opening, is as short as a hiding.
constexpr milliseconds kFirstShownFor = kHiddenFor;

}  // namespace

WarningBlink::WarningBlink(EditorContext& context)
    : warning_(context.control<QLabel>(QStringLiteral("Label29"))),
      timer_(new QTimer(warning_->window())) {
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(kFirstShownFor);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { tick(); });
  timer_->start();
}

void WarningBlink::tick() {
  const bool wasShown = !warning_->isHidden();
  warning_->setVisible(!wasShown);
  timer_->setInterval(wasShown ? kHiddenFor : kShownFor);
}

}  // namespace brakvell
