#include "profile/ProfileText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace brakvell {

namespace {
constexpr const char* kCodePage = "GBK";
}

std::optional<QByteArray> toCodePage(const QString& text) {
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii) return text.toLatin1();
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder(text);
  if (encoder.hasError() || fromCodePage(bytes) != text) return std::nullopt;
  return bytes;
}

QString fromCodePage(QByteArrayView bytes) {
  bool ascii = true;
  for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return QString::fromLatin1(bytes);
  QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  return decoder(bytes);
}

}  // namespace brakvell
