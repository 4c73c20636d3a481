// The user's documents folder, under which the game keeps its careers.
#pragma once

#include <QString>

#include <memory>

namespace brakvell {

// The documents folder lookup, per platform.
class DocumentsFolder {
 public:
  virtual ~DocumentsFolder() = default;
  // The folder's path without a trailing separator; empty when there is none.
  virtual QString path() const = 0;
};

// A folder known beforehand ("" for none): for a documents folder chosen by the caller.
class FixedDocumentsFolder : public DocumentsFolder {
 public:
  explicit FixedDocumentsFolder(QString path) : path_(std::move(path)) {}
  QString path() const override { return path_; }

 private:
  QString path_;
};

// On Windows the user's Documents folder. Elsewhere the game runs under Wine or Proton:
// the Documents folder of the Wine prefix that the game folder (the working directory)
// lies in, or of a Proton prefix of its Steam library; otherwise the platform's
// documents folder.
std::unique_ptr<DocumentsFolder> systemDocumentsFolder();

// The documents folder for a game in `gameFolder` when it lies inside a Wine prefix (an
// ancestor "drive_c" beside a "system.reg") or inside a Steam library
// (".../steamapps/common/<game>", whose prefixes are ".../steamapps/compatdata/*/pfx").
// Users are tried in the order `userName`, "steamuser", the only other user folder.
// Empty when the game lies in neither, or no prefix has a documents folder to offer.
QString wineDocumentsFolder(const QString& gameFolder, const QString& userName);

}  // namespace brakvell
