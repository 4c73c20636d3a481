// The window on hostile settings of the program's own: it starts, in the defaults, with one
// notice; and a language choice that cannot be kept is said so once.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/Language.h"
#include "app/ProgramSettings.h"
#include "support/ExpectedMessages.h"
#include "support/LanguageScope.h"
#include "support/OwnSettings.h"
#include "support/StartedWindow.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace brakvell {
namespace {

void clickSwitch(const Form1& form) {
  test::click(form.control<QTabWidget>("SSTab1")->cornerWidget(Qt::TopRightCorner));
}

class OwnSettingsWindow : public ::testing::Test {
 protected:
  OwnSettingsWindow() { EXPECT_TRUE(QDir().mkpath(QFileInfo(settings.file()).path())); }

  test::LanguageScope scope;  // made before the settings are spoilt, gone after
  test::OwnSettings settings;
  test::ScratchWindow window;
};

struct HostileCase {
  const char* name;
  void (*arrange)(const QString& file);
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

void sparse3GB(const QString& file) {
  test::writeBytes(file, "[General]\nlanguage=en\n");
  QFile grown(file);
  ASSERT_TRUE(grown.resize(qint64(3) << 30));
}
#ifndef Q_OS_WIN
void fifo(const QString& file) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
}
#endif

const HostileCase kHostileCases[] = {
    {"sparse_3_gb", sparse3GB},
#ifndef Q_OS_WIN
    {"fifo", fifo},
#endif
};

class HostileSettings : public OwnSettingsWindow,
                        public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSettings, TheWindowStartsInTheDefaultsWithOneNotice) {
  GetParam().arrange(settings.file());
  ProgramSettings::lookAgain();
  ASSERT_TRUE(test::startWindow(window, {test::settingsNotRead(settings.inMessages())}));
  EXPECT_EQ(currentLanguage(), Language::Chinese);
  // The switch works; the choice is not kept, which the notice said already.
  clickSwitch(window.form);
  EXPECT_EQ(currentLanguage(), Language::English);
  EXPECT_TRUE(window.messages.take().empty());
  // A second window of the run says nothing more.
  test::ScratchWindow next;
  ASSERT_TRUE(test::startWindow(next, {}));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSettings, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings' folder cannot be made: a file stands in its place.
TEST_F(OwnSettingsWindow, ALanguageChoiceThatCannotBeKeptIsSaidOnce) {
  QDir().rmdir(QFileInfo(settings.file()).path());
  test::writeBytes(QFileInfo(settings.file()).path(), "not a folder");
  ProgramSettings::lookAgain();
  ASSERT_TRUE(test::startWindow(window, {}));
  clickSwitch(window.form);
  EXPECT_EQ(currentLanguage(), Language::English);
  // In the language just chosen.
  EXPECT_EQ(window.messages.take(),
            (std::vector<test::Message>{
                {"Notice",
                 "This program's own settings cannot be saved; the choice will not be kept at "
                 "the next start:\n" +
                     settings.inMessages()}}));
  clickSwitch(window.form);
  EXPECT_EQ(currentLanguage(), Language::Chinese);
  EXPECT_TRUE(window.messages.take().empty());
}

}  // namespace
}  // namespace brakvell
