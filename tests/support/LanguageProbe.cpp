#include "support/LanguageProbe.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace brakvell::test {

QString probeLanguage(const LocaleCase& c) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
  for (const auto& [name, value] : c.environment) environment.insert(name, value);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QCoreApplication::applicationDirPath() + "/language_probe", {});
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "language_probe: " << process.errorString().toStdString();
    return {};
  }
  EXPECT_EQ(process.exitCode(), 0);
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace brakvell::test
