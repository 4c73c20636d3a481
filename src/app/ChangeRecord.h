// The record of the player's own changes to the settings file: every value the editor
// wrote to basic.cfg, the newest per key, kept per game folder in the program's data
// folder, apart from the game's files that mods and updates replace.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "profile/ProfileStore.h"

namespace brakvell {

class Messages;

class ChangeRecord {
  Q_DECLARE_TR_FUNCTIONS(ChangeRecord)

 public:
  // How an entry's time is written in the record (and shown).
  static inline const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

  // One setting the editor wrote; or a restore of the settings backup, which undid every
  // change before it.
  struct Entry {
    QDateTime time;
    QString setting;  // the window's name for it, in Chinese; empty where there is none
    QString section, key, value;
    bool restore = false;
  };

  // `profile` is the editors' store, through which basic.cfg is read; the record's own file
  // is written through a store of its own, apart from the game's files.
  ChangeRecord(ProfileStore& profile, Messages& messages);

  // The folder of every game folder's record.
  static QString folder();
  // The record's file for `gameFolder`: named by a digest of the folder's identity.
  static QString fileFor(const QString& gameFolder);

  // Reads the record of `gameFolder` (the working directory at start-up); before it, and
  // without it, nothing is recorded.
  void open(const QString& gameFolder);
  bool isOpen() const { return !file_.isEmpty(); }
  QString file() const { return file_; }

  // The window's name of a key (Chinese), for the entries recorded from now on.
  void setNamer(std::function<QString(const QString& section, const QString& key)> namer);

  // The record oldest first.
  const std::vector<Entry>& entries() const { return entries_; }
  // True when the record holds a change of a key.
  bool holdsChanges() const;
  // The checksum of basic.cfg recorded after the editor's last write; empty for none.
  QString checksum() const { return checksum_; }
  // True when the record holds changes and basic.cfg is not as the editor last left it.
  bool settingsReplaced();
  static QString checksumOf(const QByteArray& bytes);
  // True when `bytes` have the checksum `recorded`, as checksumOf() makes it or as an earlier
  // version made it.
  static bool hasChecksum(const QByteArray& bytes, const QString& recorded);

  // The profile store's report of committed key changes (ProfileStore::setChangeObserver):
  // those of basic.cfg join the record, with the checksum of its `bytes` as written.
  void note(const QString& file, const std::vector<KeyChange>& changes, const QByteArray& bytes);
  // A restore of the backup: the changes before it are undone. `restored`: the bytes put in
  // place, when known (else the settings file is read for its checksum).
  void noteRestore(const QByteArray* restored = nullptr);
  // Writes the record when the reaction changed it, with the checksum of basic.cfg now. A
  // record that cannot be written stops nothing: the player is told once a run.
  void flush();
  // Forgets every entry. False (the player told) when the record could not be written.
  bool clear();

 private:
  bool write();
  void append(Entry entry);
  void forgetEntries();
  void tellOnce(const QString& reason);
  QString settingsChecksum();

  ProfileStore& profile_;
  ProfileStore own_;
  Messages& messages_;
  std::function<QString(const QString&, const QString&)> namer_;
  QString file_;
  QString unusable_;  // why the file there is no record to write over, or empty
  std::vector<Entry> entries_;
  // Each entry's lines as the record holds them, made at its first write (empty: code page
  // 936 cannot hold them), in step with entries_.
  std::vector<std::optional<QByteArray>> lines_;
  QString checksum_;
  bool changed_ = false;
  bool checksumKnown_ = false;  // since the last change, from the bytes written
  bool told_ = false;
};

// The identity of a folder, equal for every spelling of it (ChangeRecord_win.cpp,
// ChangeRecord_posix.cpp).
QString folderIdentity(const QString& folder);

}  // namespace brakvell
