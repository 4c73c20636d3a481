// Conversion between the program's text and the bytes of profile files (code page 936). The
// platform's converter is used in ProfileText_win.cpp and ProfileText_posix.cpp.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>

namespace brakvell {

// The bytes of `text`, or nothing when code page 936 cannot hold one of its characters.
std::optional<QByteArray> toCodePage(QStringView text);
QString fromCodePage(QByteArrayView bytes);
// True when every byte is below 0x80: the same text in every code page the program meets.
bool isAscii(QByteArrayView bytes);
bool isAscii(QStringView text);

// The same for names a reaction looks up by the hundred: short ASCII ones need no heap.
using NameBytes = QVarLengthArray<char, 64>;
bool toCodePage(QStringView text, NameBytes& out);

}  // namespace brakvell
