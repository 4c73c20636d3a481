#include "profile/ProfileDocument.h"

#include <cstdint>
#include <cstring>

namespace brakvell {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBreak(char c) { return c == '\n' || c == '\r'; }

QByteArrayView trimmed(QByteArrayView text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.sliced(begin, end - begin);
}

// A code page 936 double-byte character starts at `i`: trail bytes may be '[', '\' or ']'.
bool isPair(QByteArrayView text, qsizetype i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x81 || lead == 0xFF || i + 1 >= text.size()) return false;
  const auto trail = static_cast<unsigned char>(text[i + 1]);
  return trail >= 0x40 && trail != 0x7F && trail != 0xFF;
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Names match without regard to ASCII letter case; double-byte characters match exactly.
bool sameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (isPair(a, i)) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (a[i] != b[i] && lowerAscii(a[i]) != lowerAscii(b[i])) {
      return false;
    }
  }
  return true;
}

// The name of a section header line, or nothing when the line is none.
std::optional<QByteArrayView> headerName(QByteArrayView line) {
  qsizetype i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  if (i == line.size() || line[i] != '[') return std::nullopt;
  const qsizetype begin = ++i;
  for (; i < line.size(); ++i) {
    if (isPair(line, i))
      ++i;
    else if (line[i] == ']')
      return trimmed(line.sliced(begin, i - begin));
  }
  return std::nullopt;
}

// The name of a key line ('=' and ';' are never trail bytes), or nothing.
std::optional<QByteArrayView> keyName(QByteArrayView line) {
  const qsizetype at = line.indexOf('=');
  if (at < 0) return std::nullopt;
  qsizetype i = 0;
  while (isBlank(line[i])) ++i;
  if (line[i] == ';') return std::nullopt;
  return trimmed(line.first(at));
}

// The next CR or LF from `pos` (CR and LF are never trail bytes), eight bytes at a time.
qsizetype lineEnd(QByteArrayView bytes, qsizetype pos) {
  const char* data = bytes.data();
  const qsizetype size = bytes.size();
  constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  while (pos + 8 <= size) {
    std::uint64_t word;
    std::memcpy(&word, data + pos, 8);
    const std::uint64_t lf = word ^ (ones * '\n'), cr = word ^ (ones * '\r');
    if ((((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs) break;
    pos += 8;
  }
  while (pos < size && !isBreak(data[pos])) ++pos;
  return pos;
}

// The start of the line after the one ending at `end`.
qsizetype nextLine(QByteArrayView bytes, qsizetype end) {
  if (end < bytes.size() && bytes[end] == '\r')
    ++end;
  else if (end < bytes.size())
    return end + 1;
  return end < bytes.size() && bytes[end] == '\n' ? end + 1 : end;
}

}  // namespace

ProfileDocument::ProfileDocument(QByteArray bytes) : bytes_(std::move(bytes)) {
  utf16_ = bytes_.startsWith("\xFF\xFE") || bytes_.startsWith("\xFE\xFF");
  if (bytes_.startsWith("\xEF\xBB\xBF")) start_ = 3;
}

// Headers are found by their '[' alone: one that is the first non-blank byte of its line
// (a trail byte '[' follows its lead byte, never a blank or a line break), followed by the
// name, blanks and ']'. A name holding ']' outside a double-byte character names no header.
ProfileDocument::Location ProfileDocument::locate(QByteArrayView section,
                                                  QByteArrayView key) const {
  Location found;
  if (utf16_) return found;
  for (qsizetype i = 0; i < section.size(); ++i) {
    if (isPair(section, i))
      ++i;
    else if (section[i] == ']' || isBreak(section[i]))
      return found;
  }
  const QByteArrayView all(bytes_);
  const char* data = all.data();
  const qsizetype size = all.size();
  auto skipBlanks = [&](qsizetype at) {
    while (at < size && isBlank(data[at])) ++at;
    return at;
  };

  qsizetype pos = start_;
  while (!found.section) {
    const void* hit = std::memchr(data + pos, '[', size_t(size - pos));
    if (!hit) return found;
    const qsizetype bracket = static_cast<const char*>(hit) - data;
    pos = bracket + 1;
    qsizetype before = bracket;
    while (before > start_ && isBlank(data[before - 1])) --before;
    if (before > start_ && !isBreak(data[before - 1])) continue;
    qsizetype at = skipBlanks(bracket + 1);
    const qsizetype close = skipBlanks(at + section.size());
    if (close >= size || data[close] != ']') continue;
    // Most headers differ from the name in their last letter.
    if (!section.isEmpty() &&
        lowerAscii(data[at + section.size() - 1]) != lowerAscii(section.back()))
      continue;
    if (!sameName(section, all.sliced(at, section.size()))) continue;
    found.section = true;
    found.insertAt = nextLine(all, lineEnd(all, close));
  }

  // The section runs to the next header; the first key of the name counts.
  for (pos = found.insertAt; pos < size;) {
    const qsizetype end = lineEnd(all, pos);
    const QByteArrayView line = all.sliced(pos, end - pos);
    const qsizetype next = nextLine(all, end);
    if (headerName(line)) break;
    if (const auto name = keyName(line)) {
      if (sameName(*name, key)) {
        found.keyBegin = pos;
        found.keyEnd = end;
        break;
      }
      found.insertAt = next;
    }
    pos = next;
  }
  return found;
}

std::optional<QByteArrayView> ProfileDocument::value(QByteArrayView section,
                                                     QByteArrayView key) const {
  const Location found = locate(section, key);
  if (found.keyBegin < 0) return std::nullopt;
  const QByteArrayView line =
      QByteArrayView(bytes_).sliced(found.keyBegin, found.keyEnd - found.keyBegin);
  return trimmed(line.sliced(line.indexOf('=') + 1));
}

QByteArray ProfileDocument::insertionEnding() const {
  const qsizetype end = lineEnd(bytes_, start_);
  if (end == bytes_.size() || QByteArrayView(bytes_).sliced(end).startsWith("\r\n"))
    return QByteArrayLiteral("\r\n");
  return bytes_.sliced(end, 1);
}

bool ProfileDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
  const Location found = locate(section, key);
  if (found.keyBegin >= 0) {
    const QByteArrayView line =
        QByteArrayView(bytes_).sliced(found.keyBegin, found.keyEnd - found.keyBegin);
    const qsizetype equals = line.indexOf('=');
    if (trimmed(line.sliced(equals + 1)) == value) return false;
    QByteArray text = trimmed(line.first(equals)).toByteArray();
    text += '=';
    text += value;
    bytes_.replace(found.keyBegin, found.keyEnd - found.keyBegin, text);
    return true;
  }

  QByteArray ending = insertionEnding();
  const qsizetype at = found.section ? found.insertAt : bytes_.size();
  QByteArray text;
  // A last line without an ending gets one before anything follows it.
  if (at == bytes_.size() && at > start_ && !isBreak(bytes_.back())) text += ending;
  // A CR before an LF would join with it and swallow that line.
  if (ending == "\r" && at < bytes_.size() && bytes_[at] == '\n') ending = "\r\n";
  if (!found.section) text += '[' + section.toByteArray() + ']' + ending;
  text += key;
  text += '=';
  text += value;
  text += ending;
  bytes_.insert(at, text);
  return true;
}

}  // namespace brakvell
