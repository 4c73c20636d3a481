// Files that "another program" holds, through the profile layer's busy seam: a test names a
// file and how many tries of an operation on it find it busy; the waits between tries are
// recorded instead of slept.
#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <utility>

#include "profile/BusyRetry.h"

namespace brakvell::test {

class HeldFiles {
 public:
  static constexpr int kForGood = -1;

  HeldFiles();
  ~HeldFiles();
  HeldFiles(const HeldFiles&) = delete;
  HeldFiles& operator=(const HeldFiles&) = delete;

  // The next `tries` tries of `operation` on a file named `fileName` (in any folder; or an
  // absolute path: that file alone; letter case aside) are busy; kForGood: every one.
  void hold(const QString& fileName, FileOperation operation, int tries = kForGood);
  // Tries of `operation` on `fileName` after its first `free` ones are busy.
  void holdAfter(const QString& fileName, FileOperation operation, int free);
  void release(const QString& fileName, FileOperation operation);

  // The waits between tries since the last call, in milliseconds, and whether the wait
  // cursor was shown during each.
  QList<int> takeWaits();
  QList<bool> takeCursors();
  // The tries of `operation` on `fileName` so far.
  int tries(const QString& fileName, FileOperation operation) const;

 private:
  struct Hold {
    int busy = 0;  // tries still busy; kForGood: all of them
    int free = 0;  // tries that go through first
    int tries = 0;
  };
  bool busy(FileOperation operation, const QString& path);
  static std::pair<QString, FileOperation> slot(const QString& fileName, FileOperation operation);

  QMap<std::pair<QString, FileOperation>, Hold> holds_;
  QList<int> waits_;
  QList<bool> cursors_;
};

}  // namespace brakvell::test
