// One profile file held as its bytes (code page 936); a write changes or inserts a single
// line in place and leaves every other byte as it was.
#pragma once

#include "profile/ProfileNameIndex.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace brakvell {

class ProfileDocument {
 public:
  explicit ProfileDocument(QByteArray bytes = {});

  // A file that starts with a UTF-16 byte-order mark: it reads as empty.
  bool isUtf16() const { return utf16_; }
  // True when a section header is there to be read.
  bool holdsSection() const;

  // The value of `key` in the first section named `section`, trimmed of spaces and tabs and
  // read as Windows reads it (unquotedValue()); nothing for a missing section or key. Names
  // are code page 936 bytes, already trimmed.
  std::optional<QByteArrayView> value(QByteArrayView section, QByteArrayView key) const;

  // The values of several keys of `section`, each as value() reads it, in their order.
  std::vector<std::optional<QByteArrayView>> values(QByteArrayView section,
                                                    std::span<const QByteArrayView> keys) const;

  // Sets one key, inserting key or section as needed. Returns false when the key already
  // holds `value`, or holds it in quotation marks (nothing changes then).
  bool setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

  // How many of `sections` (names that differ), from the first, hold a value that is not
  // empty for `key`, each found as value() finds it: the count up to the first that does not.
  qsizetype leadingValues(const std::vector<QByteArrayView>& sections, QByteArrayView key) const;

  // True when a section named `section` is there, found as value() finds it.
  bool holdsSection(QByteArrayView section) const;

  // The keys of the first section named `section` whose value() is not empty, each once
  // (the first of several alike), in file order: each key's name and its value(). With a
  // `prefix`, only the keys whose names start with it (letter case aside, as names match).
  std::vector<std::pair<QByteArrayView, QByteArrayView>> heldValues(
      QByteArrayView section, QByteArrayView prefix = {}) const;

  const QByteArray& bytes() const { return bytes_; }

  // Every section and key name in the file's order, as value() finds them: a name that a
  // section or key before it already has (letter case aside) is left out.
  struct KeyName {
    QByteArray section, key;
  };
  std::vector<KeyName> keyNames() const;

 private:
  struct Location {
    bool section = false;
    qsizetype keyBegin = -1, keyEnd = -1;  // the key's line, without its ending
    qsizetype insertAt = -1;               // after the section's last key line, or after its header
  };

  // A name within bytes_ (a header's or a key's), and for a key the bounds of its line.
  using Named = ProfileNameIndex::Entry;

  // A reaction reads many keys: from a document's second lookup on, sections are found by
  // an index of the first header of each name, kept in step with every write; from the
  // second lookup in one section on, its keys are found by an index, kept in step with the
  // writes into that section.
  // A write also needs the insertion point when the key is missing.
  Location locate(QByteArrayView section, QByteArrayView key, bool forWrite) const;
  qsizetype foundBody(QByteArrayView section) const;
  Location scannedKey(qsizetype body, QByteArrayView key, bool forWrite) const;
  bool firstKeyHolds(qsizetype body, QByteArrayView key) const;
  // The value of the key line from `begin` to `end`, as a read gives it.
  QByteArrayView lineValue(qsizetype begin, qsizetype end) const;
  qsizetype scannedBody(QByteArrayView section) const;
  qsizetype indexedBody(QByteArrayView section) const;
  qsizetype nextHeader(qsizetype from, qsizetype to, Named* header) const;
  qsizetype bodyOf(const Named& header) const;
  void indexKeys(qsizetype body) const;
  // The first letters (letter case aside) of the key lines a walk looks for; none added:
  // every key line.
  class FirstLetters {
   public:
    void add(char c) {
      const auto byte = static_cast<unsigned char>(lowerAscii(c));
      bits_[byte >> 6] |= std::uint64_t(1) << (byte & 63);
      every_ = false;
    }
    bool has(char c) const {
      const auto byte = static_cast<unsigned char>(lowerAscii(c));
      return every_ || (bits_[byte >> 6] >> (byte & 63) & 1) != 0;
    }
    bool every() const { return every_; }

   private:
    std::uint64_t bits_[4] = {};
    bool every_ = true;
  };
  template <typename Visit>
  void forEachKey(qsizetype body, const FirstLetters& letters, Visit visit) const;
  void reindex(qsizetype at, qsizetype removed, qsizetype added, qsizetype keyLine);
  QByteArray insertionEnding() const;

  QByteArray bytes_;
  qsizetype start_ = 0;  // after a UTF-8 byte-order mark
  bool utf16_ = false;
  mutable bool looked_ = false;       // the next lookup uses the section index
  mutable qsizetype indexedTo_ = -1;  // every header whose '[' lies before it is indexed
  mutable ProfileNameIndex headers_;
  mutable qsizetype keysOf_ = -1;   // the body of the section looked up last
  mutable QByteArray keysSection_;  // and its name as that lookup spelled it
  mutable bool keysIndexed_ = false;
  mutable qsizetype keysInsertAt_ = -1;  // that section's insertion point
  mutable ProfileNameIndex keys_;
};

// A trimmed value without the single or double quotation marks that enclose it, as
// GetPrivateProfileString discards them: `"a b"` reads as `a b`, a lone `"` as itself.
QByteArrayView unquotedValue(QByteArrayView value);

// True when `bytes` read as a profile file with at least one section: not UTF-16 (which
// reads as empty), and no NUL byte, which no text file holds (a file cut short by a crash
// is often filled with them).
bool isProfileText(const QByteArray& bytes);

}  // namespace brakvell
