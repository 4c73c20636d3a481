// Code page 936 through Qt's own converter (ICU), under its name GBK.
#include "profile/ProfileText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace brakvell {

namespace {
constexpr const char* kCodePage = "GBK";
}  // namespace

// One converter per thread, as for decoding; its error stays set once raised, so a text it
// could not hold gets the next one a fresh converter.
std::optional<QByteArray> toCodePage(QStringView text) {
  if (isAscii(text)) return text.toLatin1();
  thread_local std::optional<QStringEncoder> encoder;
  if (!encoder) encoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
  QByteArray bytes = (*encoder)(text);
  const bool failed = encoder->hasError();
  if (failed) encoder.reset();
  if (failed || fromCodePage(bytes) != text) return std::nullopt;
  return bytes;
}

// Opening the converter costs more than decoding a value: one per thread, kept. Stateless,
// it carries nothing from one call to the next.
QString fromCodePage(QByteArrayView bytes) {
  if (isAscii(bytes)) return QString::fromLatin1(bytes);
  thread_local QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  return decoder(bytes);
}

}  // namespace brakvell
