// One profile file held as lines of bytes (code page 936); an edit changes or inserts
// single lines and leaves every other byte as it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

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

  QByteArray bytes() const;

 private:
  enum class Ending : quint8 { None, Lf, CrLf, Cr };
  struct Line {
    qsizetype start = 0;  // into source_, unless `owned` is set
    qsizetype length = 0;
    qsizetype owned = -1;  // index into owned_
    Ending ending = Ending::None;
    bool bracket = false;  // the first non-blank byte is '['
  };
  struct Location {
    qsizetype section = -1;
    qsizetype key = -1;
    qsizetype lastKey = -1;
  };

  QByteArrayView text(const Line& line) const;
  Location locate(QByteArrayView section, QByteArrayView key) const;
  Line ownedLine(QByteArray text, Ending ending);
  Ending insertionEnding() const;

  QByteArray source_;
  qsizetype prefix_ = 0;  // a UTF-8 byte-order mark
  bool utf16_ = false;
  std::vector<Line> lines_;
  std::vector<QByteArray> owned_;
};

}  // namespace brakvell
