// Career folders under the careers root: which entries count, and in which order.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace brakvell {

// The folder listing and the entries' attributes, per platform.
class FolderListing {
 public:
  virtual ~FolderListing() = default;
  // The names of the entries of `folder` that count as career folders, in listing order.
  // On Windows: those whose attributes countAsCareerFolder() and whose names
  // windowsOpensAsItself(). Elsewhere: a directory, not a symbolic link, not hidden (no
  // leading "."), and writable by its owner. Empty when `folder` cannot be listed.
  virtual QStringList careerFolders(const QString& folder) const = 0;
};

// The bits of a Windows file attribute value that decide whether an entry is a career.
enum FileAttribute : quint32 {
  kAttributeReadOnly = 0x1,
  kAttributeHidden = 0x2,
  kAttributeSystem = 0x4,
  kAttributeDirectory = 0x10,
};

// True for a directory that is neither hidden nor system. Every other bit is left alone:
// a synced documents folder marks each of its folders (pinned, recall on access, reparse
// point, offline), an archive or read-only bit does not make a folder less of a career.
bool countsAsCareerFolder(quint32 attributes);

// False for a name that Windows does not open as itself: a trailing dot or space is dropped
// ("Atlantic." opens "Atlantic"), and a reserved device name (CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9, the last two also with a superscript digit one to three; in any letter case, also
// before an extension as in "con.txt") opens the device. A career of such a name would be read and
// saved elsewhere, or not at all.
bool windowsOpensAsItself(const QString& name);

std::unique_ptr<FolderListing> systemFolderListing();

// When `folder` last had an entry added, removed or renamed, in the platform's finest unit;
// -1 when there is no folder there. One look at the folder, without listing it.
qint64 folderChangeTime(const QString& folder);

// The careers root of a documents folder; always ends with a backslash.
QString careersRootOf(const QString& documentsFolder);

// The existing folder that `path` names, matched as the profile layer matches the paths
// of its files ("\" or "/", letter case ignored where needed); empty when there is none.
QString existingFolder(const QString& path);

// The order in which Windows lists names on its own file systems: by name without regard
// to case, comparing the upper-case forms code unit by code unit.
bool listsBefore(const QString& a, const QString& b);

// The career folder names under `careersRoot`, in that order.
QStringList careerFolderNames(const QString& careersRoot, const FolderListing& listing);

}  // namespace brakvell
