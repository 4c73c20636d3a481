#include "profile/ProfileDocument.h"

#include <cstdint>
#include <cstring>

namespace brakvell {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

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
  const QByteArrayView name = trimmed(line.first(at));
  qsizetype i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  if (line[i] == ';') return std::nullopt;
  return name;
}

// The next CR or LF from `pos`, eight bytes at a time.
qsizetype findBreak(const char* data, qsizetype pos, qsizetype size) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  while (pos + 8 <= size) {
    std::uint64_t word;
    std::memcpy(&word, data + pos, 8);
    const std::uint64_t lf = word ^ (ones * '\n'), cr = word ^ (ones * '\r');
    if ((((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs) break;
    pos += 8;
  }
  while (pos < size && data[pos] != '\n' && data[pos] != '\r') ++pos;
  return pos;
}

QByteArrayView endingBytes(int ending) {
  static constexpr QByteArrayView bytes[] = {"", "\n", "\r\n", "\r"};
  return bytes[ending];
}

}  // namespace

ProfileDocument::ProfileDocument(QByteArray bytes) : source_(std::move(bytes)) {
  if (source_.startsWith("\xFF\xFE") || source_.startsWith("\xFE\xFF")) {
    utf16_ = true;
    return;
  }
  if (source_.startsWith("\xEF\xBB\xBF")) prefix_ = 3;
  const char* data = source_.constData();
  const qsizetype size = source_.size();
  lines_.reserve(size / 24 + 1);
  qsizetype pos = prefix_;
  while (pos < size) {
    Line line;
    line.start = pos;
    qsizetype blank = pos;
    while (blank < size && isBlank(data[blank])) ++blank;
    line.bracket = blank < size && data[blank] == '[';
    const qsizetype end = findBreak(data, blank, size);
    line.length = end - pos;
    pos = end;
    if (pos < size && data[pos] == '\n') {
      line.ending = Ending::Lf;
      ++pos;
    } else if (pos < size) {
      ++pos;
      line.ending = pos < size && data[pos] == '\n' ? Ending::CrLf : Ending::Cr;
      if (line.ending == Ending::CrLf) ++pos;
    }
    lines_.push_back(line);
  }
}

QByteArrayView ProfileDocument::text(const Line& line) const {
  if (line.owned >= 0) return owned_[line.owned];
  return QByteArrayView(source_).sliced(line.start, line.length);
}

ProfileDocument::Location ProfileDocument::locate(QByteArrayView section,
                                                  QByteArrayView key) const {
  Location found;
  for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
    const Line& line = lines_[i];
    const QByteArrayView bytes = text(line);
    if (line.bracket) {
      if (const auto name = headerName(bytes)) {
        if (found.section >= 0) break;  // only the first occurrence counts
        if (sameName(*name, section)) found.section = i;
        continue;
      }
    }
    if (found.section < 0) continue;
    const auto name = keyName(bytes);
    if (!name) continue;
    if (sameName(*name, key)) {
      found.key = i;
      break;
    }
    found.lastKey = i;
  }
  return found;
}

std::optional<QByteArrayView> ProfileDocument::value(QByteArrayView section,
                                                     QByteArrayView key) const {
  const Location found = locate(section, key);
  if (found.key < 0) return std::nullopt;
  const QByteArrayView line = text(lines_[found.key]);
  return trimmed(line.sliced(line.indexOf('=') + 1));
}

ProfileDocument::Line ProfileDocument::ownedLine(QByteArray bytes, Ending ending) {
  Line line;
  line.owned = qsizetype(owned_.size());
  line.length = bytes.size();
  line.ending = ending;
  line.bracket = headerName(bytes).has_value();
  owned_.push_back(std::move(bytes));
  return line;
}

ProfileDocument::Ending ProfileDocument::insertionEnding() const {
  if (lines_.empty() || lines_.front().ending == Ending::None) return Ending::CrLf;
  return lines_.front().ending;
}

bool ProfileDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
  const Location found = locate(section, key);
  if (found.key >= 0) {
    Line& line = lines_[found.key];
    const QByteArrayView old = text(line);
    const qsizetype equals = old.indexOf('=');
    if (trimmed(old.sliced(equals + 1)) == value) return false;
    QByteArray bytes = trimmed(old.first(equals)).toByteArray();
    bytes += '=';
    bytes += value;
    lines_[found.key] = ownedLine(std::move(bytes), line.ending);
    return true;
  }

  Ending ending = insertionEnding();
  QByteArray keyLine = key.toByteArray();
  keyLine += '=';
  keyLine += value;
  std::vector<Line> added;
  qsizetype at = qsizetype(lines_.size());
  if (found.section >= 0) {
    at = (found.lastKey >= 0 ? found.lastKey : found.section) + 1;
  } else {
    QByteArray header = "[" + section.toByteArray() + "]";
    added.push_back(ownedLine(std::move(header), ending));
  }
  // A CR before an empty LF line would join with its LF and swallow that line.
  if (ending == Ending::Cr && at < qsizetype(lines_.size()) && lines_[at].length == 0 &&
      lines_[at].ending == Ending::Lf)
    ending = Ending::CrLf;
  added.push_back(ownedLine(std::move(keyLine), ending));
  if (at > 0 && lines_[at - 1].ending == Ending::None) lines_[at - 1].ending = ending;
  lines_.insert(lines_.begin() + at, added.begin(), added.end());
  return true;
}

QByteArray ProfileDocument::bytes() const {
  if (utf16_) return source_;
  QByteArray out;
  out.reserve(source_.size() + 256);
  out.append(source_.constData(), prefix_);
  for (const Line& line : lines_) {
    out.append(text(line));
    out.append(endingBytes(int(line.ending)));
  }
  return out;
}

}  // namespace brakvell
