// Conversion between the program's text and the bytes of profile files (code page 936).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace brakvell {

// The bytes of `text`, or nothing when code page 936 cannot hold one of its characters.
std::optional<QByteArray> toCodePage(const QString& text);
QString fromCodePage(QByteArrayView bytes);

}  // namespace brakvell
