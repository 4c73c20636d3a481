#include "profile/ProfileStore.h"

namespace brakvell {

struct ProfileStore::Impl {
  int depth = 0;
  std::vector<WriteFailure> failures;
  std::function<void(const QString&)> observer;
};

ProfileStore::ProfileStore() : d(std::make_unique<Impl>()) {}
ProfileStore::~ProfileStore() = default;

QString ProfileStore::GetINI(const QString&, const QString&, const QString&) { return {}; }

bool ProfileStore::WriteINI(const QString&, const QString&, const QString&, const QString&) {
  return false;
}

bool ProfileStore::isPlainFile(const QString&) const { return false; }

bool ProfileStore::copyFile(const QString&, const QString&, QString*) { return false; }

void ProfileStore::beginReaction() { ++d->depth; }

std::vector<WriteFailure> ProfileStore::endReaction() {
  if (--d->depth > 0) return {};
  return std::exchange(d->failures, {});
}

void ProfileStore::commit() {}

std::vector<WriteFailure> ProfileStore::takeFailures() { return std::exchange(d->failures, {}); }

void ProfileStore::setReplaceObserver(std::function<void(const QString&)> observer) {
  d->observer = std::move(observer);
}

}  // namespace brakvell
