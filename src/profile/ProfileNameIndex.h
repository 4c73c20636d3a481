// The names of a profile document's section headers, or of one section's keys, found by their
// hash; and the rule by which two names are the same.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

namespace brakvell {

// A code page 936 double-byte character starts at `i`: trail bytes may be '[', '\' or ']'.
inline bool isPair(QByteArrayView text, qsizetype i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x81 || lead == 0xFF || i + 1 >= text.size()) return false;
  const auto trail = static_cast<unsigned char>(text[i + 1]);
  return trail >= 0x40 && trail != 0x7F && trail != 0xFF;
}

inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Names match without regard to ASCII letter case; double-byte characters match exactly.
inline bool sameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  // Names that differ mostly differ in their last letter ("PATROL 001", "PATROL 002").
  if (!a.isEmpty() && lowerAscii(a.back()) != lowerAscii(b.back())) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) {
      // A double-byte character's trail byte must match as well.
      if (static_cast<unsigned char>(a[i]) >= 0x81 && isPair(a, i)) {
        ++i;
        if (a[i] != b[i]) return false;
      }
    } else if (lowerAscii(a[i]) != lowerAscii(b[i])) {  // lead bytes differ here too
      return false;
    }
  }
  return true;
}

// Names found by their hash (open addressing); of several alike the first counts.
class ProfileNameIndex {
 public:
  // A name within the document's bytes (a header's or a key's), and for a key the bounds of
  // its line.
  struct Entry {
    qsizetype name = -1, nameSize = -1;
    qsizetype lineBegin = -1, lineEnd = -1;
  };

  void reset();
  // The entry named `name`, or -1.
  qsizetype find(const QByteArray& bytes, QByteArrayView name, std::uint64_t hash) const;
  // Adds `entry`, or moves a known name alike to it when it comes first.
  void add(const QByteArray& bytes, const Entry& entry, std::uint64_t hash);
  std::vector<Entry> entries;

 private:
  // The low half of a name's hash, then 1 + its index into entries.
  std::vector<std::uint64_t> slots_;
};

}  // namespace brakvell
