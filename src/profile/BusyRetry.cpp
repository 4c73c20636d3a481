/*
 * Runs file operations again while they report busy, and keeps a list of files to remove later.
 * The test seams, the wait hook and that list share one static object, which the retry loop and
 * the single removals both consult.
 */
#include "profile/BusyRetry.h"

#include <QStringList>
#include <QThread>

namespace brakvell {

namespace {

struct Hooks {
  std::function<void(bool)> wait;
  std::function<bool(FileOperation, const QString&)> busy;
  std::function<void(int)> sleep;
  QStringList leftovers;
};

Hooks& hooks() {
  static Hooks held;
  return held;
}

}  // namespace

Try retryWhileBusy(FileOperation operation, const QString& path,
                   const std::function<Try()>& attempt) {
  Hooks& h = hooks();
  bool waited = false;
  Try result = Try::Busy;
  // The first delay is 0, so a free file costs no wait; busy twice, then done, sleeps 10 and 20
  // ms.
  for (const int delay : kBusyDelays) {
    if (delay > 0) {
      // Only the first real wait reports true, matched by one false after the loop.
      if (!waited && h.wait) h.wait(true);
      waited = true;
      if (h.sleep)
        h.sleep(delay);
      else
        QThread::msleep(ulong(delay));
    }
    result = h.busy && h.busy(operation, path) ? Try::Busy : attempt();
    if (result != Try::Busy) break;
  }
  if (waited && h.wait) h.wait(false);
  return result;
}

void setBusyWaitHook(std::function<void(bool)> hook) { hooks().wait = std::move(hook); }

void setBusySeam(std::function<bool(FileOperation, const QString&)> busy) {
  hooks().busy = std::move(busy);
}

void setBusySleep(std::function<void(int)> sleep) { hooks().sleep = std::move(sleep); }

void keepForLaterRemoval(const QString& path) {
  if (!hooks().leftovers.contains(path)) hooks().leftovers.append(path);
}

void removeLeftovers() {
  QStringList& leftovers = hooks().leftovers;
  // Failed paths stay listed too, not just busy ones.
  leftovers.removeIf([](const QString& path) { return removeOnce(path) == Try::Done; });
}

Try removeOnce(const QString& path) {
  const Hooks& h = hooks();
  if (h.busy && h.busy(FileOperation::Remove, path)) return Try::Busy;
  return removeFileOnce(path);
}

}  // namespace brakvell
