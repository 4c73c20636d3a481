// Code page 936 through the system: Qt for Windows has no named code pages (no ICU).
#include "profile/ProfileText.h"

#include <climits>

#include <windows.h>

namespace brakvell {

namespace {

constexpr UINT kCodePage = 936;

bool fitsInt(qsizetype size) { return size <= INT_MAX; }

// The text of `bytes`, or nothing when one of them does not convert.
std::optional<QString> platformDecoded(QByteArrayView bytes) {
  if (bytes.isEmpty()) return QString();
  if (!fitsInt(bytes.size())) return std::nullopt;
  const int size = int(bytes.size());
  QString text(size, Qt::Uninitialized);  // never more characters than bytes
  const int got = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                                      reinterpret_cast<wchar_t*>(text.data()), size);
  if (got <= 0) return std::nullopt;
  text.resize(got);
  return text;
}

// Bytes that do not all convert, decoded as the decoder of the other platforms does: a
// lead byte whose next byte is no trail byte is U+FFFD and that next byte starts afresh,
// a lead byte at the very end is dropped, a byte that is neither (0xFF) takes the
// system's own mapping.
QString decodedByteByByte(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (IsDBCSLeadByteEx(kCodePage, lead)) {
      if (at + 1 == bytes.size()) break;
      if (const auto pair = platformDecoded(bytes.sliced(at, 2))) {
        text += *pair;
        at += 2;
      } else {
        text += QChar(QChar::ReplacementCharacter);
        at += 1;
      }
      continue;
    }
    if (const auto single = platformDecoded(bytes.sliced(at, 1))) {
      text += *single;
    } else {
      wchar_t mapped = 0;
      if (MultiByteToWideChar(kCodePage, 0, bytes.data() + at, 1, &mapped, 1) == 1)
        text += QChar(char16_t(mapped));
      else
        text += QChar(QChar::ReplacementCharacter);
    }
    at += 1;
  }
  return text;
}

// The bytes of `text`, or nothing when the system would put its default character in.
std::optional<QByteArray> platformEncoded(QStringView text) {
  if (!fitsInt(text.size())) return std::nullopt;
  const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
  const int length = int(text.size());
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                       nullptr, &usedDefault);
  if (size <= 0 || usedDefault) return std::nullopt;
  QByteArray bytes(size, Qt::Uninitialized);
  if (WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size,
                          nullptr, &usedDefault) != size ||
      usedDefault)
    return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<QByteArray> toCodePage(QStringView text) {
  if (isAscii(text)) return text.toLatin1();
  std::optional<QByteArray> bytes = platformEncoded(text);
  if (!bytes || fromCodePage(*bytes) != text) return std::nullopt;
  return bytes;
}

QString fromCodePage(QByteArrayView bytes) {
  if (isAscii(bytes)) return QString::fromLatin1(bytes);
  if (std::optional<QString> text = platformDecoded(bytes)) return *std::move(text);
  return decodedByteByByte(bytes);
}

}  // namespace brakvell
