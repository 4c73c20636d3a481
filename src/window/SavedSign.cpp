/*
 * One timer decides whether the sign is shown: show() starts it, and setTitle() writes the title
 * with or without the time, as isShown() says at that moment.
 */
#include "window/SavedSign.h"

#include <QAccessible>
#include <QWidget>

namespace brakvell {

SavedSign::SavedSign(QWidget& window, QString title) : window_(window), title_(std::move(title)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kShownForMs);
  connect(&timer_, &QTimer::timeout, this, [this] { setTitle(); });
}

void SavedSign::show() {
  savedAt_ = QTime::currentTime();
  // Started before setTitle(), which asks isShown(); a second show() starts the whole period
  // again.
  timer_.start();
  setTitle();
}

void SavedSign::retranslate() {
  if (isShown()) setTitle();
}

void SavedSign::setTitle() {
  window_.setWindowTitle(
      isShown() ? title_ + QStringLiteral(" — ") +
                      tr("已保存 %1").arg(savedAt_.toString(QStringLiteral("HH:mm:ss")))
                : title_);
  // Told to assistive technology as the window's name, which is what it reads out.
  QAccessibleEvent changed(&window_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace brakvell
