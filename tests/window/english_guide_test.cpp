// The README's English players' section is written around the English window: every tab,
// button, frame and label caption it shows appears there, in quotes, as the window shows it,
// and so do the captions of the restore dialog.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "app/Language.h"
#include "career/RestoreBackupDialog.h"
#include "support/LanguageScope.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/WindowTest.h"
#include "window/WindowContents.h"

namespace brakvell {
namespace {

// From "### English" to the next heading of its level or above.
QString englishSection() {
  QFile readme(test::sourcePath("README.md"));
  if (!readme.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(readme.readAll());
  const qsizetype start = text.indexOf(u"\n### English\n");
  if (start < 0) return {};
  qsizetype end = text.size();
  for (const QString& next : {QStringLiteral("\n### "), QStringLiteral("\n## ")}) {
    const qsizetype at = text.indexOf(next, start + 1);
    if (at >= 0) end = qMin(end, at);
  }
  // A caption may run over a line end of the text.
  return text.mid(start, end - start).simplified();
}

// The instructions' own texts, the game's ammunition names and the date under them are no
// captions to look up.
const QStringList kNotCaptions{"Label9",  "Label10", "Label11", "Label13",
                               "Label18", "Label19", "Label20", "Label21"};

class EnglishGuide : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english);
    ASSERT_TRUE(test::startWindow(window));
    window.reach();
    section = englishSection();
    ASSERT_FALSE(section.isEmpty());
  }

  void expectQuoted(const QString& caption) {
    EXPECT_TRUE(section.contains(u'"' + caption + u'"')) << caption.toStdString();
  }

  test::LanguageScope scope;
  bool english = setLanguage(Language::English);
  test::ScratchWindow window;
  QString section;
};

TEST_F(EnglishGuide, NamesEveryCaptionOfTheWindow) {
  auto* tabs = window.form.control<QTabWidget>("SSTab1");
  for (int page = 0; page < tabs->count(); ++page) expectQuoted(tabs->tabText(page));
  for (const ControlSpec& row : windowContents(Language::English)) {
    if (kNotCaptions.contains(row.name) || !row.visible) continue;
    QString caption;
    if (row.kind == ControlKind::Button)
      caption = window.form.control<QPushButton>(row.name)->text();
    else if (row.kind == ControlKind::Frame)
      caption = window.form.control<QGroupBox>(row.name)->title();
    else if (row.kind == ControlKind::Label)
      caption = window.form.control<QLabel>(row.name)->text();
    if (!caption.isEmpty()) expectQuoted(caption);
  }
}

TEST_F(EnglishGuide, NamesTheRestoreDialogsCaptions) {
  RestoreBackupDialog dialog({}, nullptr);
  expectQuoted(dialog.windowTitle());
  // The difference under the list is no caption: empty without a backup.
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (!label->text().isEmpty()) expectQuoted(label->text());
  for (const QPushButton* button : dialog.findChildren<QPushButton*>())
    expectQuoted(button->text());
}

TEST_F(EnglishGuide, NamesTheMenuEntryTheDesktopShows) {
  QFile entry(test::sourcePath("packaging/io.github.brakvell.Brakvell.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  QString name;
  for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
    if (line.startsWith(u"Name=")) name = line.mid(5);
  ASSERT_FALSE(name.isEmpty());
  EXPECT_TRUE(section.contains(QStringLiteral("choose \"") + name + u'"')) << name.toStdString();
  // The Chinese entry's name is no English player's.
  EXPECT_FALSE(section.contains(u"修改器"));
}

}  // namespace
}  // namespace brakvell
