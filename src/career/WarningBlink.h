// The blink of the saves page's warning (Label29), so that a player sees which records can
// be edited.
#pragma once

class QLabel;
class QTimer;

namespace brakvell {

class EditorContext;

class WarningBlink {
 public:
  // Starts the blink (Timer1, made here as a child of the warning's window).
  explicit WarningBlink(EditorContext& context);

 private:
  void tick();  // tick of Timer1

  QLabel* warning_;
  QTimer* timer_;
};

}  // namespace brakvell
