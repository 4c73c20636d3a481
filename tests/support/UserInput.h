// Drives controls the way a person does: real mouse and key events on the widgets.
#pragma once

#include <QString>

class QWidget;

namespace brakvell {
class ChoiceCombo;
class ChoiceList;
}  // namespace brakvell

namespace brakvell::test {

// Opens the drop-down list with the mouse and clicks the entry at `index`.
void chooseByMouse(ChoiceCombo* combo, int index);
// Opens the drop-down list with the keyboard (Alt+Down), moves to `index`, presses Enter.
void chooseByKeyboard(ChoiceCombo* combo, int index);
// Chooses the entry whose text is exactly `text` as chooseByMouse() or chooseByKeyboard()
// does; fails the test when there is no such entry.
enum class By { Mouse, Keyboard };
void chooseText(ChoiceCombo* combo, const QString& text, By by = By::Mouse);
// Clicks the entry at `row` of a list box.
void chooseRow(ChoiceList* list, int row);
// A left click in the middle of the widget.
void click(QWidget* widget);
// Gives the widget the focus and types `text` key by key.
void typeText(QWidget* widget, const QString& text);
// Selects all text of a line edit (or an editable list) and types `text` over it.
void replaceText(QWidget* widget, const QString& text);

}  // namespace brakvell::test
