// The program's own settings (QSettings: the language, the last game folder). Qt reads
// their file whole when a QSettings is made, so the file is looked at first: one that is
// not a plain file, or too large, is never read nor written, and the defaults hold. The
// player is told once a run when the settings are not read or a choice cannot be kept.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace brakvell {

class Messages;

class ProgramSettings {
  Q_DECLARE_TR_FUNCTIONS(ProgramSettings)

 public:
  // The value under `key`; empty when there is none or the settings are not read.
  static QString value(const QString& key);
  // Keeps `value` under `key`, unless it is there already. When it cannot be kept (the
  // settings are not read, or their file cannot be written) returns false, and tells the
  // player through `messages` unless they were told about the settings before in this run.
  static bool remember(const QString& key, const QString& value, Messages& messages);
  // The notice that the settings file was not read, the first time it is asked for; empty
  // when it was read, or the player was told already.
  static QString takeRefusalNotice();
  // The next use looks at the files again, and may tell again (a new start, in the tests).
  static void lookAgain();

 private:
  // The files a QSettings of `format` reads: none for the Windows registry.
  static QStringList filesOf(QSettings::Format format);
  static bool inFiles(QSettings::Format format);  // the platform's
  // The settings file not read, named as the player reads it; empty when they are read.
  // Looked for at the first use.
  static const QString& refusedFile();
  static QString refusal(const QString& file);  // the notice that `file` is not read
};

}  // namespace brakvell
