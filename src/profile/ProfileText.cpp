#include "profile/ProfileText.h"

#include <algorithm>

namespace brakvell {

bool toCodePage(QStringView text, NameBytes& out) {
  out.resize(text.size());
  char* next = out.data();
  for (const QChar c : text) {
    if (c.unicode() >= 0x80) break;
    *next++ = char(c.unicode());
  }
  if (next == out.data() + out.size()) return true;  // ASCII
  const auto bytes = toCodePage(text);
  if (!bytes) return false;
  out.resize(bytes->size());
  std::copy(bytes->begin(), bytes->end(), out.begin());
  return true;
}

bool isAscii(QByteArrayView bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool isAscii(QStringView text) {
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
  return ascii;
}

}  // namespace brakvell
