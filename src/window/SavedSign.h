// For a few seconds after a write that worked, the window's title says so, with the time:
// nothing in the player's way, and a screen reader hears the title change.
#pragma once

#include <QObject>
#include <QString>
#include <QTime>
#include <QTimer>

class QWidget;

namespace brakvell {

class SavedSign : public QObject {
  Q_OBJECT
 public:
  static constexpr int kShownForMs = 5000;

  // `title` is the window's own, shown again when the sign goes.
  SavedSign(QWidget& window, QString title);

  // Shows the sign with the time now, for kShownForMs from now.
  void show();
  bool isShown() const { return timer_.isActive(); }
  // The sign, if shown, in the language now in use.
  void retranslate();
  // A test seam: how long the sign stays.
  void setShownFor(int milliseconds) { timer_.setInterval(milliseconds); }

 private:
  void setTitle();

  QWidget& window_;
  QString title_;
  QTime savedAt_;
  QTimer timer_;
};

}  // namespace brakvell
