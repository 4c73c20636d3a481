#include "profile/ProfileDocument.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include <QSet>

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

constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;

// Eight bytes as a word, and whether one of them is `c`.
std::uint64_t wordAt(const char* data) {
  std::uint64_t word;
  std::memcpy(&word, data, 8);
  return word;
}
// The high bit of each byte of `word` that is `c`; the lowest set bit is exact (borrows
// can mark bytes only above a true match).
std::uint64_t matches(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return (x - kOnes) & ~x & kHighs;
}
bool holds(std::uint64_t word, char c) { return matches(word, c) != 0; }

// The name of the section header `text` starts with, or nothing: a '[' after blanks, the
// name up to the first ']' of the line that is not a trail byte.
std::optional<QByteArrayView> headerName(QByteArrayView text) {
  qsizetype i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i == text.size() || text[i] != '[') return std::nullopt;
  const qsizetype begin = ++i;
  // Eight single-byte characters at a time, while none ends the name or the line.
  for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
    word = wordAt(text.data() + i);
    if ((word & kHighs) || holds(word, ']') || holds(word, '\n') || holds(word, '\r')) break;
  }
  for (; i < text.size() && !isBreak(text[i]); ++i) {
    if (text[i] == ']') return trimmed(text.sliced(begin, i - begin));
    if (isPair(text, i)) ++i;
  }
  return std::nullopt;
}

// The name of a key line ('=' and ';' are never trail bytes), or nothing.
std::optional<QByteArrayView> keyName(QByteArrayView line) {
  const void* equals =
      line.isEmpty() ? nullptr : std::memchr(line.data(), '=', size_t(line.size()));
  if (!equals) return std::nullopt;
  const qsizetype at = static_cast<const char*>(equals) - line.data();
  qsizetype i = 0;
  while (isBlank(line[i])) ++i;
  if (line[i] == ';') return std::nullopt;
  return trimmed(line.first(at));
}

// The next CR or LF from `pos` (CR and LF are never trail bytes), eight bytes at a time.
qsizetype lineEnd(QByteArrayView bytes, qsizetype pos) {
  const char* data = bytes.data();
  const qsizetype size = bytes.size();
  for (; pos + 8 <= size; pos += 8) {
    const std::uint64_t word = wordAt(data + pos);
    const std::uint64_t found = matches(word, '\n') | matches(word, '\r');
    if (found == 0) continue;
    // On a little-endian machine the lowest match is the first byte in memory.
    if constexpr (std::endian::native == std::endian::little)
      return pos + std::countr_zero(found) / 8;
    break;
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

// The '[' at `bracket` is the first non-blank byte of its line (a trail byte '[' follows
// its lead byte, never a blank or a line break).
bool opensLine(const char* data, qsizetype start, qsizetype bracket) {
  while (bracket > start && isBlank(data[bracket - 1])) --bracket;
  return bracket == start || isBreak(data[bracket - 1]);
}

// Names that match hash alike: setting bit 0x20 of every byte folds ASCII letter case.
std::uint64_t nameHash(QByteArrayView name) {
  constexpr std::uint64_t kLower = kOnes * 0x20;
  const qsizetype size = name.size();
  std::uint64_t hash = std::uint64_t(size);
  auto mix = [&](std::uint64_t word) { hash = (hash ^ (word | kLower)) * 0x9E3779B97F4A7C15ULL; };
  if (size < 8) {
    std::uint64_t word = 0;
    for (qsizetype i = 0; i < size; ++i)
      word |= std::uint64_t(static_cast<unsigned char>(name[i])) << (8 * i);
    mix(word);
  } else {
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) mix(wordAt(name.data() + i));
    if (i < size) mix(wordAt(name.data() + size - 8));  // the last eight, overlapping
  }
  // Every bit of the words reaches the low bits, which pick the slot.
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDULL;
  return hash ^ (hash >> 33);
}

}  // namespace

ProfileDocument::ProfileDocument(QByteArray bytes) : bytes_(std::move(bytes)) {
  utf16_ = bytes_.startsWith("\xFF\xFE") || bytes_.startsWith("\xFE\xFF");
  if (bytes_.startsWith("\xEF\xBB\xBF")) start_ = 3;
}

bool ProfileDocument::holdsSection() const {
  if (utf16_) return false;
  Named header;
  nextHeader(start_, bytes_.size(), &header);
  return header.nameSize >= 0;
}

ProfileDocument::Location ProfileDocument::locate(QByteArrayView section, QByteArrayView key,
                                                  bool forWrite) const {
  Location found;
  if (utf16_) return found;
  // A single lookup scans for its header; from the second on the index pays, and a run of
  // lookups in one section finds it at once.
  qsizetype body = keysOf_;
  if (body < 0 || !sameName(section, keysSection_)) {
    body = foundBody(section);
    if (body < 0) return found;
    return scannedKey(body, key, forWrite);
  }
  if (!keysIndexed_) indexKeys(body);
  found.section = true;
  found.insertAt = keysInsertAt_;
  if (const qsizetype known = keys_.find(bytes_, key, nameHash(key)); known >= 0) {
    found.keyBegin = keys_.entries[size_t(known)].lineBegin;
    found.keyEnd = keys_.entries[size_t(known)].lineEnd;
  }
  return found;
}

bool ProfileDocument::holdsSection(QByteArrayView section) const {
  // The section looked up last is there: its keys need no index for that.
  if (!utf16_ && keysOf_ >= 0 && sameName(section, keysSection_)) return true;
  return locate(section, {}, false).section;
}

// The body of the first section named `section`, or -1, looked for anew; a found one is the
// section looked up last.
qsizetype ProfileDocument::foundBody(QByteArrayView section) const {
  const qsizetype body = looked_ ? indexedBody(section) : scannedBody(section);
  looked_ = true;
  if (body < 0) return body;
  keysOf_ = body;
  keysSection_.resize(section.size());  // keeps its capacity: no allocation per section
  std::memcpy(keysSection_.data(), section.data(), size_t(section.size()));
  keysIndexed_ = false;
  return body;
}

std::vector<std::optional<QByteArrayView>> ProfileDocument::values(
    QByteArrayView section, std::span<const QByteArrayView> keys) const {
  std::vector<std::optional<QByteArrayView>> found(keys.size());
  if (utf16_ || keys.empty()) return found;
  // Its keys indexed already: a lookup each.
  if (keysOf_ >= 0 && keysIndexed_ && sameName(section, keysSection_)) {
    for (size_t i = 0; i < keys.size(); ++i) found[i] = value(section, keys[i]);
    return found;
  }
  const qsizetype body =
      keysOf_ >= 0 && sameName(section, keysSection_) ? keysOf_ : foundBody(section);
  if (body < 0) return found;
  // A record's keys lie among many: one walk through the section finds them all, where an
  // index would hash every key. Lines that start with none of their letters are passed.
  FirstLetters letters;
  const bool anyEmpty = std::any_of(keys.begin(), keys.end(), [](auto key) { return key.empty(); });
  if (!anyEmpty)
    for (const QByteArrayView key : keys) letters.add(key.front());
  size_t left = keys.size();
  forEachKey(body, letters, [&](QByteArrayView name, qsizetype begin, qsizetype end, qsizetype) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (found[i] || !sameName(name, keys[i])) continue;
      found[i] = lineValue(begin, end);
      --left;
    }
    return left > 0;
  });
  return found;
}

// Calls visit(name, lineBegin, lineEnd, next) for each key line of the section whose body
// starts at `body`, in order, while it returns true. The lines whose first letter is not
// among `letters` are passed without looking for their key.
template <typename Visit>
void ProfileDocument::forEachKey(qsizetype body, const FirstLetters& letters, Visit visit) const {
  const QByteArrayView all(bytes_);
  for (qsizetype pos = body; pos < all.size();) {
    const qsizetype end = lineEnd(all, pos);
    const QByteArrayView line = all.sliced(pos, end - pos);
    const qsizetype next = nextLine(all, end);
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    if (start < line.size() && line[start] == '[' && headerName(line)) return;
    const bool passed = !letters.every() && (start == line.size() || !letters.has(line[start]));
    if (!passed)
      if (const auto name = keyName(line); name && !visit(*name, pos, end, next)) return;
    pos = next;
  }
}

// The key in the section whose body starts at `body`, by a scan up to it; the first key of
// the name counts.
ProfileDocument::Location ProfileDocument::scannedKey(qsizetype body, QByteArrayView key,
                                                      bool forWrite) const {
  Location found;
  found.section = true;
  found.insertAt = body;
  // A read needs no insertion point: lines of another first letter are passed at once.
  FirstLetters letters;
  if (!forWrite && !key.isEmpty()) letters.add(key[0]);
  forEachKey(body, letters,
             [&](QByteArrayView name, qsizetype begin, qsizetype end, qsizetype next) {
               if (!sameName(name, key)) {
                 found.insertAt = next;
                 return true;
               }
               found.keyBegin = begin;
               found.keyEnd = end;
               return false;
             });
  return found;
}

// Every key of the section whose body starts at `body`, and where a new one would go.
void ProfileDocument::indexKeys(qsizetype body) const {
  keys_.reset();
  keysInsertAt_ = body;
  forEachKey(body, FirstLetters{},
             [&](QByteArrayView name, qsizetype begin, qsizetype end, qsizetype next) {
               keys_.add(bytes_, {name.data() - bytes_.constData(), name.size(), begin, end},
                         nameHash(name));
               keysInsertAt_ = next;
               return true;
             });
  keysIndexed_ = true;
}

// The body of the first header named `section`, or -1, by a scan that looks at each
// header's bytes only as far as the name needs. It finds what the index finds.
qsizetype ProfileDocument::scannedBody(QByteArrayView section) const {
  // Header names are trimmed and hold no ']' or line break outside a double-byte character.
  if (trimmed(section).size() != section.size()) return -1;
  bool endsInLead = false;  // a lone lead byte, which a ']' right after it would complete
  for (qsizetype i = 0; i < section.size(); ++i) {
    if (isPair(section, i))
      ++i;
    else if (section[i] == ']' || isBreak(section[i]))
      return -1;
    else
      endsInLead = i + 1 == section.size() && static_cast<unsigned char>(section[i]) >= 0x81 &&
                   static_cast<unsigned char>(section[i]) != 0xFF;
  }
  const QByteArrayView all(bytes_);
  const char* data = all.data();
  const qsizetype size = all.size();
  auto skipBlanks = [&](qsizetype at) {
    while (at < size && isBlank(data[at])) ++at;
    return at;
  };
  for (qsizetype pos = start_;;) {
    const void* hit = std::memchr(data + pos, '[', size_t(size - pos));
    if (!hit) return -1;
    const qsizetype bracket = static_cast<const char*>(hit) - data;
    pos = bracket + 1;
    if (!opensLine(data, start_, bracket)) continue;
    const qsizetype at = skipBlanks(bracket + 1);
    const qsizetype close = skipBlanks(at + section.size());
    if (close >= size || data[close] != ']') continue;
    if (endsInLead && close == at + section.size()) continue;
    // Most headers differ from the name in their last letter.
    if (!section.isEmpty() &&
        lowerAscii(data[at + section.size() - 1]) != lowerAscii(section.back()))
      continue;
    if (sameName(section, all.sliced(at, section.size())))
      return nextLine(all, lineEnd(all, close));
  }
}

// The index grows as lookups need it: a reaction that reads the first sections of a long
// file never indexes the rest.
qsizetype ProfileDocument::indexedBody(QByteArrayView section) const {
  if (indexedTo_ < 0) {
    headers_.reset();
    indexedTo_ = start_;
  }
  const std::uint64_t hash = nameHash(section);
  if (const qsizetype known = headers_.find(bytes_, section, hash); known >= 0)
    return bodyOf(headers_.entries[size_t(known)]);
  while (indexedTo_ < bytes_.size()) {
    Named header;
    indexedTo_ = nextHeader(indexedTo_, bytes_.size(), &header);
    if (header.nameSize < 0) continue;
    const QByteArrayView name = QByteArrayView(bytes_).sliced(header.name, header.nameSize);
    const std::uint64_t found = nameHash(name);
    headers_.add(bytes_, header, found);
    // Not indexed before, so this is the first header of the name.
    if (found == hash && sameName(section, name)) return bodyOf(header);
  }
  return -1;
}

// The first header whose '[' lies in [from, to), or a `header` of nameSize -1; returns
// where the search goes on.
qsizetype ProfileDocument::nextHeader(qsizetype from, qsizetype to, Named* header) const {
  header->nameSize = -1;
  const QByteArrayView all(bytes_);
  const char* data = all.data();
  for (qsizetype pos = from; pos < to;) {
    const void* hit = std::memchr(data + pos, '[', size_t(to - pos));
    if (!hit) break;
    const qsizetype bracket = static_cast<const char*>(hit) - data;
    pos = bracket + 1;
    if (!opensLine(data, start_, bracket)) continue;
    if (const auto name = headerName(all.sliced(bracket, to - bracket))) {
      header->name = name->data() - data;
      header->nameSize = name->size();
      return name->data() - data + name->size();
    }
  }
  return to;
}

qsizetype ProfileDocument::bodyOf(const Named& header) const {
  return nextLine(bytes_, lineEnd(bytes_, header.name + header.nameSize));
}

// `removed` bytes at `at` (a key line, or none at a line start) became `added` ones: later
// headers move, and those among the new bytes join (a key spelled like a header makes its
// line one). Beyond the indexed part the index will find them itself. The key index of the
// section looked up last stays in step when the edit wrote the key line at `keyLine` into
// it, so that a run of writes in one section indexes its keys once; after any other edit
// behind the section's start it is made again at its next use, before it none is kept.
void ProfileDocument::reindex(qsizetype at, qsizetype removed, qsizetype added, qsizetype keyLine) {
  const qsizetype moved = added - removed;
  if (keysOf_ < 0 || at < keysOf_) {
    keysOf_ = -1;
  } else if (keysIndexed_) {
    const QByteArrayView all(bytes_);
    const qsizetype end = keyLine < 0 ? -1 : lineEnd(all, keyLine);
    const std::optional<QByteArrayView> name =
        keyLine < 0 || headerName(all.sliced(keyLine, end - keyLine))
            ? std::nullopt
            : keyName(all.sliced(keyLine, end - keyLine));
    if (!name) {
      keysIndexed_ = false;
    } else {
      const Named line{name->data() - all.data(), name->size(), keyLine, end};
      for (Named& key : keys_.entries) {
        if (key.lineBegin == at && removed > 0) {
          key = line;  // the same name, as the file spells it
        } else if (key.lineBegin > at) {
          key.name += moved;
          key.lineBegin += moved;
          key.lineEnd += moved;
        }
      }
      if (removed == 0) keys_.add(bytes_, line, nameHash(*name));
      keysInsertAt_ = keysInsertAt_ == at && removed == 0 ? at + added : keysInsertAt_ + moved;
    }
  }
  if (at >= indexedTo_) return;
  for (Named& header : headers_.entries)
    if (header.name > at) header.name += moved;
  indexedTo_ += moved;
  for (qsizetype pos = at; pos < at + added;) {
    Named header;
    pos = nextHeader(pos, at + added, &header);
    if (header.nameSize >= 0)
      headers_.add(bytes_, header,
                   nameHash(QByteArrayView(bytes_).sliced(header.name, header.nameSize)));
  }
}

std::optional<QByteArrayView> ProfileDocument::value(QByteArrayView section,
                                                     QByteArrayView key) const {
  const Location found = locate(section, key, false);
  if (found.keyBegin < 0) return std::nullopt;
  return lineValue(found.keyBegin, found.keyEnd);
}

QByteArrayView ProfileDocument::lineValue(qsizetype begin, qsizetype end) const {
  const QByteArrayView line = QByteArrayView(bytes_).sliced(begin, end - begin);
  return unquotedValue(trimmed(line.sliced(line.indexOf('=') + 1)));
}

// The key index holds each name once, its first key line.
std::vector<std::pair<QByteArrayView, QByteArrayView>> ProfileDocument::heldValues(
    QByteArrayView section, QByteArrayView prefix) const {
  std::vector<std::pair<QByteArrayView, QByteArrayView>> held;
  if (utf16_) return held;
  // As locate() finds the section, its keys indexed in one scan for the lookups after it.
  if ((keysOf_ < 0 || !sameName(section, keysSection_)) && foundBody(section) < 0) return held;
  if (!keysIndexed_) indexKeys(keysOf_);
  const QByteArrayView all(bytes_);
  held.reserve(keys_.entries.size());
  for (const Named& key : keys_.entries) {
    // Matched as names match: the prefix's bytes end where one of its characters ends.
    if (key.nameSize < prefix.size() || !sameName(all.sliced(key.name, prefix.size()), prefix))
      continue;
    const QByteArrayView value = lineValue(key.lineBegin, key.lineEnd);
    if (!value.isEmpty()) held.emplace_back(all.sliced(key.name, key.nameSize), value);
  }
  return held;
}

// A career's records come in the file in their order: one walk through the headers finds
// them, where a lookup each would index every header and hash every name. A header passed
// that one of the later sections names may be that one's first: from there on, lookups.
qsizetype ProfileDocument::leadingValues(const std::vector<QByteArrayView>& sections,
                                         QByteArrayView key) const {
  if (utf16_) return 0;
  size_t next = 0;
  for (qsizetype pos = start_; next < sections.size();) {
    Named header;
    pos = nextHeader(pos, bytes_.size(), &header);
    if (header.nameSize < 0) return qsizetype(next);  // the rest are not there
    const QByteArrayView name = QByteArrayView(bytes_).sliced(header.name, header.nameSize);
    if (sameName(name, sections[next])) {
      if (!firstKeyHolds(bodyOf(header), key)) return qsizetype(next);
      ++next;
      continue;
    }
    bool later = false;
    for (size_t i = next + 1; i < sections.size() && !later; ++i)
      later = sameName(name, sections[i]);
    if (later) break;
  }
  for (; next < sections.size(); ++next)
    if (const auto found = value(sections[next], key); !found || found->isEmpty()) break;
  return qsizetype(next);
}

// Whether the first key named `key` of the section whose body starts at `body` holds a value
// that reads as not empty, as scannedKey() finds it: a line that starts with another letter is
// passed, and the others' names are compared where they start, without looking for the '='
// first. A name never holds '=' nor starts with ';': such a key goes the general way.
bool ProfileDocument::firstKeyHolds(qsizetype body, QByteArrayView key) const {
  if (key.isEmpty() || key.front() == ';' || key.contains('=')) {
    const Location found = scannedKey(body, key, false);
    return found.keyBegin >= 0 && !lineValue(found.keyBegin, found.keyEnd).isEmpty();
  }
  const QByteArrayView all(bytes_);
  const char first = lowerAscii(key.front());
  for (qsizetype pos = body; pos < all.size();) {
    const qsizetype end = lineEnd(all, pos);
    const QByteArrayView line = all.sliced(pos, end - pos);
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    if (start < line.size() && line[start] == '[' && headerName(line)) return false;
    // Bytes that match the key end where a character of the line ends, as the key's do.
    if (start < line.size() && lowerAscii(line[start]) == first &&
        line.size() - start > key.size() && sameName(line.sliced(start, key.size()), key)) {
      qsizetype at = start + key.size();
      while (at < line.size() && isBlank(line[at])) ++at;
      if (at < line.size() && line[at] == '=')
        return !unquotedValue(trimmed(line.sliced(at + 1))).isEmpty();
    }
    pos = nextLine(all, end);
  }
  return false;
}

QByteArray ProfileDocument::insertionEnding() const {
  const qsizetype end = lineEnd(bytes_, start_);
  if (end == bytes_.size() || QByteArrayView(bytes_).sliced(end).startsWith("\r\n"))
    return QByteArrayLiteral("\r\n");
  return bytes_.sliced(end, 1);
}

bool ProfileDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
  const Location found = locate(section, key, true);
  if (found.keyBegin >= 0) {
    const qsizetype size = found.keyEnd - found.keyBegin;
    const QByteArrayView line = QByteArrayView(bytes_).sliced(found.keyBegin, size);
    const qsizetype equals = line.indexOf('=');
    // The value held, or one held in quotation marks that read as `value` (`"x"` for `x`).
    const QByteArrayView held = trimmed(line.sliced(equals + 1));
    if (held == value || (unquotedValue(held) == value && unquotedValue(trimmed(value)) == value))
      return false;
    QByteArray text = trimmed(line.first(equals)).toByteArray();
    text += '=';
    text += value;
    bytes_.replace(found.keyBegin, size, text);
    reindex(found.keyBegin, size, text.size(), found.keyBegin);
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
  const qsizetype keyLine = at + text.size();
  text += key;
  text += '=';
  text += value;
  text += ending;
  bytes_.insert(at, text);
  reindex(at, 0, text.size(), found.section ? keyLine : -1);
  return true;
}

// Quotation marks are never trail bytes of code page 936 (those are 0x40 and above).
QByteArrayView unquotedValue(QByteArrayView value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.sliced(1, value.size() - 2);
  return value;
}

bool isProfileText(const QByteArray& bytes) {
  return !bytes.contains('\0') && ProfileDocument(bytes).holdsSection();
}

// The first section of a name holds its keys for value(); a later one of that name adds none.
std::vector<ProfileDocument::KeyName> ProfileDocument::keyNames() const {
  std::vector<KeyName> names;
  if (utf16_) return names;
  QSet<QByteArray> sections, keys;
  QByteArray section;
  bool counted = false;  // the keys of this header are value()'s
  const QByteArrayView bytes(bytes_);
  for (qsizetype pos = start_; pos < bytes.size();) {
    const qsizetype end = lineEnd(bytes, pos);
    const QByteArrayView line = bytes.sliced(pos, end - pos);
    pos = nextLine(bytes, end);
    if (const auto header = headerName(line)) {
      section = header->toByteArray();
      counted = !sections.contains(section.toLower());
      sections.insert(section.toLower());
      continue;
    }
    if (!counted) continue;
    const auto key = keyName(line);
    if (!key || key->isEmpty()) continue;
    const QByteArray name = section.toLower() + '\n' + key->toByteArray().toLower();
    if (keys.contains(name)) continue;
    keys.insert(name);
    names.push_back({section, key->toByteArray()});
  }
  return names;
}

}  // namespace brakvell
