// Where each file of the working directory is read and written when Windows virtualizes the
// game's folder (VirtualStore.h): at its copy where one exists, as the game finds it.
#pragma once

#include <QString>

namespace brakvell {

class VirtualStorePlacement {
 public:
  // The copies' folder of the working directory's files; empty (the default): the working
  // directory's files alone.
  void setCopiesFolder(const QString& copies) { copies_ = copies; }

  // Where `file` is read and written: at its copy where there is one, else `file` itself.
  QString placed(const QString& file) const;
  // True when `file` is read and written at its copy.
  bool usesCopy(const QString& file) const { return placed(file) != file; }
  // The file every access to `file` opens: its place, resolved as the system finds it.
  QString resolvedPlace(const QString& file) const;
  // Where a copy of `from` over `to` goes: a new file beside its source, where the source
  // is read at its copy (a first backup beside the settings' copy); else `to`.
  QString copyTarget(const QString& from, const QString& to) const;

 private:
  // Where a file of the working directory has its copy; empty for any other path.
  QString copyOf(const QString& file) const;

  QString copies_;
};

}  // namespace brakvell
