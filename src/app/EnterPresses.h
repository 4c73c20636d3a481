// Enter in a box presses the button that saves what the box holds.
#pragma once

class QAbstractButton;
class QWidget;

namespace brakvell {

// From now on Enter (either key) in `box` presses `button`, as a click does (an enabled
// button only); the box handles every other key itself.
void pressOnEnter(QWidget* box, QAbstractButton* button);

}  // namespace brakvell
