// The user's documents folder, under which the game keeps its careers.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace brakvell {

// The documents folder lookup, per platform.
class DocumentsFolder {
 public:
  virtual ~DocumentsFolder() = default;
  // The folder's path without a trailing separator; empty when there is none.
  virtual QString path() const = 0;
  // The Wine and Steam (Proton) prefixes the last path() looked in as well, in the order
  // tried; none where it looks in no prefix.
  virtual QStringList prefixesLookedIn() const { return {}; }
};

// A folder known beforehand ("" for none): for a documents folder chosen by the caller, with
// the prefixes it is said to have looked in.
class FixedDocumentsFolder : public DocumentsFolder {
 public:
  explicit FixedDocumentsFolder(QString path, QStringList prefixes = {})
      : path_(std::move(path)), prefixes_(std::move(prefixes)) {}
  QString path() const override { return path_; }
  QStringList prefixesLookedIn() const override { return prefixes_; }

 private:
  QString path_;
  QStringList prefixes_;
};

// On Windows the user's Documents folder; under Wine, where the program may run in a prefix
// of its own (a Steam shortcut), the one that wineDocumentsFolder() finds for the working
// directory's Unix path when it holds careers and lies in another prefix, as a Z: path.
// Elsewhere the game runs under Wine or Proton: the Documents folder that
// wineDocumentsFolder() finds for the working directory, the user and the environment;
// otherwise the platform's documents folder.
std::unique_ptr<DocumentsFolder> systemDocumentsFolder();

// The platform's own documents folder (QStandardPaths), as the shell gives it.
QString standardDocumentsFolder();

// Where a game under Wine or Proton was started from, and by whom.
struct WineSetting {
  QString gameFolder;     // the working directory, as the system resolves it
  QString spelledFolder;  // the same folder as the player reached it (PWD), or empty
  QString userName;       // the current user
  QString winePrefix;     // WINEPREFIX, or empty
};

// The documents folder of the prefix the game keeps its careers in. Prefixes, in order:
// WINEPREFIX; the Wine prefix the game folder lies in (an ancestor "drive_c" beside a
// "system.reg"), as resolved and as spelled; the Proton prefixes of the Steam library it
// lies in (".../steamapps/common/<game>", prefixes ".../steamapps/compatdata/<id>/pfx"),
// the game's own first (the <id> whose appmanifest_<id>.acf has the game's folder as its
// installdir). The first prefix with a careers root wins; failing that, the first
// documents folder of WINEPREFIX or of the game's own Wine prefix. Users of a prefix are
// tried in the order `userName`, "steamuser", then the only other user folder, or, when
// there are several, each of them in name order. Empty when none is found. `tried`, when
// given, gets the prefixes in that order.
QString wineDocumentsFolder(const WineSetting& setting, QStringList* tried = nullptr);

}  // namespace brakvell
