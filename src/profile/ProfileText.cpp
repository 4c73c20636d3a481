#include "profile/ProfileText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace brakvell {

namespace {

constexpr const char* kCodePage = "GBK";

bool isAscii(QStringView text) {
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
  return ascii;
}
}  // namespace

std::optional<QByteArray> toCodePage(QStringView text) {
  if (isAscii(text)) return text.toLatin1();
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder(text);
  if (encoder.hasError() || fromCodePage(bytes) != text) return std::nullopt;
  return bytes;
}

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

QString fromCodePage(QByteArrayView bytes) {
  if (isAscii(bytes)) return QString::fromLatin1(bytes);
  QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  return decoder(bytes);
}

}  // namespace brakvell
