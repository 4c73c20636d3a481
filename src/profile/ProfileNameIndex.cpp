#include "profile/ProfileNameIndex.h"

namespace brakvell {

void ProfileNameIndex::reset() {
  entries.clear();
  slots_.assign(64, 0);
}

qsizetype ProfileNameIndex::find(const QByteArray& bytes, QByteArrayView name,
                                 std::uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
    if (slots_[i] == 0) return -1;
    if (std::uint32_t(slots_[i] >> 32) != std::uint32_t(hash)) continue;
    const qsizetype known = qsizetype(std::uint32_t(slots_[i])) - 1;
    const Entry& entry = entries[size_t(known)];
    if (sameName(name, QByteArrayView(bytes).sliced(entry.name, entry.nameSize))) return known;
  }
}

void ProfileNameIndex::add(const QByteArray& bytes, const Entry& entry, std::uint64_t hash) {
  if (2 * (entries.size() + 1) > slots_.size()) {
    std::vector<std::uint64_t> old(2 * slots_.size(), 0);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const std::uint64_t slot : old) {
      if (slot == 0) continue;
      size_t i = size_t(slot >> 32) & mask;
      while (slots_[i] != 0) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }
  const QByteArrayView name = QByteArrayView(bytes).sliced(entry.name, entry.nameSize);
  if (const qsizetype known = find(bytes, name, hash); known >= 0) {
    if (entries[size_t(known)].name > entry.name) entries[size_t(known)] = entry;
    return;
  }
  size_t i = size_t(hash) & (slots_.size() - 1);
  while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
  entries.push_back(entry);
  slots_[i] = (hash << 32) | entries.size();
}

}  // namespace brakvell
