#include "support/WindowTest.h"

#include <QTest>

#include <memory>

#include "app/ChoiceWidgets.h"
#include "career/CareerEditor.h"
#include "career/DocumentsFolder.h"
#include "support/UserInput.h"

namespace brakvell::test {

ScratchWindow::ScratchWindow(ScratchGame::Contents contents) : game(contents) {
  form.career().setDocumentsFolder(std::make_unique<FixedDocumentsFolder>(game.documentsPath()));
  form.context().profile().setReplaceObserver([this](const QString&) { ++replacements; });
}

ChoiceCombo* ScratchWindow::combo(const QString& name) const {
  return form.control<ChoiceCombo>(name);
}

void ScratchWindow::choose(const QString& name, const QString& entry) {
  chooseText(combo(name), entry, By::Keyboard);
}

void ScratchWindow::chooseAt(const QString& name, int index) {
  chooseByKeyboard(combo(name), index);
}

void ScratchWindow::reach() {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

QString ScratchWindow::careersRoot() const {
  return game.documentsPath() + "/SH3/data/cfg/Careers/";
}

}  // namespace brakvell::test
