#include "support/HeldFiles.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace brakvell::test {

HeldFiles::HeldFiles() {
  setBusySeam(
      [this](FileOperation operation, const QString& path) { return busy(operation, path); });
  setBusySleep([this](int milliseconds) {
    waits_.append(milliseconds);
    const QCursor* cursor = QGuiApplication::overrideCursor();
    cursors_.append(cursor && cursor->shape() == Qt::WaitCursor);
  });
}

HeldFiles::~HeldFiles() {
  setBusySeam({});
  setBusySleep({});
}

std::pair<QString, FileOperation> HeldFiles::slot(const QString& fileName,
                                                  FileOperation operation) {
  const QString name = QDir::fromNativeSeparators(fileName);
  return {(QDir::isAbsolutePath(name) ? QDir::cleanPath(name) : name).toLower(), operation};
}

void HeldFiles::hold(const QString& fileName, FileOperation operation, int tries) {
  Hold& held = holds_[slot(fileName, operation)];
  held.busy = tries;
  held.free = 0;
}

void HeldFiles::holdAfter(const QString& fileName, FileOperation operation, int free) {
  Hold& held = holds_[slot(fileName, operation)];
  held.busy = kForGood;
  held.free = free;
}

void HeldFiles::release(const QString& fileName, FileOperation operation) {
  holds_[slot(fileName, operation)].busy = 0;
}

QList<int> HeldFiles::takeWaits() { return std::exchange(waits_, {}); }

QList<bool> HeldFiles::takeCursors() { return std::exchange(cursors_, {}); }

int HeldFiles::tries(const QString& fileName, FileOperation operation) const {
  return holds_.value(slot(fileName, operation)).tries;
}

bool HeldFiles::busy(FileOperation operation, const QString& path) {
  auto found = holds_.find(slot(QFileInfo(path).absoluteFilePath(), operation));
  if (found == holds_.end()) found = holds_.find(slot(QFileInfo(path).fileName(), operation));
  if (found == holds_.end()) return false;
  Hold& held = *found;
  ++held.tries;
  if (held.free > 0) {
    --held.free;
    return false;
  }
  if (held.busy == 0) return false;
  if (held.busy > 0) --held.busy;
  return true;
}

}  // namespace brakvell::test
