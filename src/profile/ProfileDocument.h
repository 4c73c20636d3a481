// One profile file held as its bytes (code page 936); a write changes or inserts a single
// line in place and leaves every other byte as it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace brakvell {

class ProfileDocument {
 public:
  explicit ProfileDocument(QByteArray bytes = {});

  // A file that starts with a UTF-16 byte-order mark: it reads as empty.
  bool isUtf16() const { return utf16_; }

  // The value of `key` in the first section named `section`, trimmed of spaces and tabs;
  // nothing for a missing section or key. Names are code page 936 bytes, already trimmed.
  std::optional<QByteArrayView> value(QByteArrayView section, QByteArrayView key) const;

  // Sets one key, inserting key or section as needed. Returns false when the key already
  // holds `value` (nothing changes then).
  bool setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

  const QByteArray& bytes() const { return bytes_; }

 private:
  struct Location {
    bool section = false;
    qsizetype keyBegin = -1, keyEnd = -1;  // the key's line, without its ending
    qsizetype insertAt = -1;               // after the section's last key line, or after its header
  };

  Location locate(QByteArrayView section, QByteArrayView key) const;
  QByteArray insertionEnding() const;

  QByteArray bytes_;
  qsizetype start_ = 0;  // after a UTF-8 byte-order mark
  bool utf16_ = false;
};

}  // namespace brakvell
