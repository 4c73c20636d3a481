// Every control of the window's table is found by its name with the type its kind makes,
// and a name that is missing or of another type stops the program in every build.
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/WindowTest.h"
#include "window/WindowContents.h"

namespace brakvell {
namespace {

using ControlNames = test::WindowTest<>;

// The one control named as the row, of type T, and what the editors' lookup gives for it.
template <class T>
void expectFound(test::ScratchWindow& window, const ControlSpec& row) {
  SCOPED_TRACE(row.name.toStdString());
  const QList<QWidget*> named = window.form.findChildren<QWidget*>(row.name);
  ASSERT_EQ(named.size(), 1);
  T* typed = qobject_cast<T*>(named.front());
  ASSERT_NE(typed, nullptr) << named.front()->metaObject()->className();
  EXPECT_EQ(window.form.context().control<T>(row.name), typed);
}

TEST_F(ControlNames, EveryRowOfTheTableIsOneControlOfItsKindsType) {
  for (const Language language : {Language::Chinese, Language::English}) {
    for (const ControlSpec& row : windowContents(language)) {
      switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::Picture:
          expectFound<QLabel>(window, row);
          break;
        case ControlKind::Frame:
          expectFound<QGroupBox>(window, row);
          break;
        case ControlKind::TextBox:
          expectFound<QLineEdit>(window, row);
          break;
        case ControlKind::PureList:
        case ControlKind::EditableList:
          expectFound<ChoiceCombo>(window, row);
          break;
        case ControlKind::ListBox:
          expectFound<ChoiceList>(window, row);
          break;
        case ControlKind::CheckBox:
          expectFound<ChoiceCheck>(window, row);
          break;
        case ControlKind::Button:
          expectFound<QPushButton>(window, row);
          break;
        case ControlKind::Line:
          expectFound<QFrame>(window, row);
          break;
      }
    }
  }
}

// The temporary folder of the processes started while it lives: a process that stops
// removes none of its scratch folders, so they are made in this one and removed with it.
class ChildrensTemporaryFolder {
 public:
  ChildrensTemporaryFolder() {
    for (const char* name : kNames) {
      saved_.append(qgetenv(name));
      qputenv(name, QFile::encodeName(QDir::toNativeSeparators(folder_.path())));
    }
  }
  ~ChildrensTemporaryFolder() {
    for (qsizetype i = 0; i < saved_.size(); ++i) qputenv(kNames[i], saved_[i]);
  }
  ChildrensTemporaryFolder(const ChildrensTemporaryFolder&) = delete;
  ChildrensTemporaryFolder& operator=(const ChildrensTemporaryFolder&) = delete;

 private:
  static constexpr const char* kNames[] = {"TMPDIR", "TMP", "TEMP"};
  QTemporaryDir folder_;
  QList<QByteArray> saved_;
};

// The child runs this test again from its start in a process of its own, so it also builds
// the window. Qt's messages go to the standard error stream there on every platform.
TEST(ControlNamesDeath, AMissingNameOrAnotherTypeStopsTheProgramNamingBoth) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qputenv("QT_FORCE_STDERR_LOGGING", "1");
  const ChildrensTemporaryFolder scratch;
  test::ScratchWindow window;
  const EditorContext& context = window.form.context();
  EXPECT_DEATH(context.control<QLabel>("Label99"), "no QLabel named \"Label99\"");
  EXPECT_DEATH(context.control<QLabel>("Combo1"),
               "no QLabel named \"Combo1\", it is a brakvell::ChoiceCombo");
  EXPECT_DEATH(context.control<QPushButton>("Label1"),
               "no QPushButton named \"Label1\", it is a QLabel");
  // A name spelled in another case is another name.
  EXPECT_DEATH(context.control<ChoiceCombo>("combo1"), "no brakvell::ChoiceCombo named \"combo1\"");
}

}  // namespace
}  // namespace brakvell
