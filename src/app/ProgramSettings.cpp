#include "app/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>

#include "app/Messages.h"
#include "profile/OwnSettingsFile.h"

namespace brakvell {

namespace {

struct State {
  bool looked = false;
  QString refused;  // the file not read, as the player reads its name; empty when read
  bool told = false;
};

State& state() {
  static State settings;
  return settings;
}

}  // namespace

// Qt's files of an organization and application: the application's in the organization's
// folder, and the organization's beside that folder, for the user and for the system. A
// QSettings of a name of its own gives their folders and ending (QSettings::setPath included)
// without reading the program's files.
QStringList ProgramSettings::filesOf(QSettings::Format format) {
  if (!inFiles(format)) return {};
  const QString probe = QStringLiteral("brakvell-settings-probe");
  // Qt's own stand-in for a missing organization name.
  QString organization = QCoreApplication::organizationName();
  if (organization.isEmpty()) organization = QStringLiteral("Unknown Organization");
  const QString application = QCoreApplication::applicationName();
  QStringList files;
  for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    const QFileInfo probed(QSettings(format, scope, probe, probe).fileName());
    const QString root = QFileInfo(probed.path()).path() + u'/';
    const QString ending = u'.' + probed.suffix();
    if (!application.isEmpty()) files << root + organization + u'/' + application + ending;
    files << root + organization + ending;
  }
  return files;
}

const QString& ProgramSettings::refusedFile() {
  State& settings = state();
  if (!settings.looked) {
    settings.looked = true;
    for (const QString& file : filesOf(QSettings::defaultFormat())) {
      if (isReadableOwnSettingsFile(file)) continue;
      settings.refused = QDir::toNativeSeparators(file);
      break;
    }
  }
  return settings.refused;
}

QString ProgramSettings::refusal(const QString& file) {
  // clang-format off
  return tr("本程序自己的设置文件不是普通文件或过大，未读取，将使用默认设置（语言和上次的游戏目录），所作的选择也不会被记住：\n%1")
      .arg(file);
  // clang-format on
}

QString ProgramSettings::value(const QString& key) {
  if (!refusedFile().isEmpty()) return {};
  return QSettings().value(key).toString();
}

bool ProgramSettings::remember(const QString& key, const QString& value, Messages& messages) {
  if (refusedFile().isEmpty() && QSettings().value(key).toString() == value) return true;
  State& settings = state();
  QString text;
  if (!settings.refused.isEmpty()) {
    text = refusal(settings.refused);
  } else {
    QSettings stored;
    // Without an organization name Qt reports an error from the start (never so in the
    // program): only an error the write brings counts then.
    const bool wasFine = stored.status() == QSettings::NoError;
    if (stored.isWritable()) {
      stored.setValue(key, value);
      stored.sync();
      if (stored.status() == QSettings::NoError || !wasFine) return true;
    }
    text = tr("本程序自己的设置无法保存，所作的选择在下次启动时不会保留：\n%1")
               .arg(QDir::toNativeSeparators(stored.fileName()));
  }
  if (!settings.told) {
    settings.told = true;
    messages.show(tr("提示"), text);
  }
  return false;
}

QString ProgramSettings::takeRefusalNotice() {
  State& settings = state();
  if (refusedFile().isEmpty() || settings.told) return {};
  settings.told = true;
  return refusal(settings.refused);
}

void ProgramSettings::lookAgain() { state() = {}; }

}  // namespace brakvell
