// The one rule by which the program reads a text as a number.
#pragma once

#include <QString>

#include <optional>

namespace brakvell {

// Optional blanks, an optional sign, digits with an optional decimal fraction (".1" and
// "1." included), an optional exponent, optional blanks, nothing else. The decimal point
// is always "."; no hexadecimal, thousands separators, "inf" or "nan".
std::optional<double> toNumber(const QString& text);

// A number with no fraction that fits an int ("3", " 3 ", "3.0"); nothing otherwise.
std::optional<int> toWholeNumber(const QString& text);

}  // namespace brakvell
