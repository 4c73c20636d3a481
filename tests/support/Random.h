// The random choices of the tests that generate profile files and operations on them: one
// seeded engine, so that a failing seed can be run again.
#pragma once

#include <QByteArray>
#include <QString>

#include <iterator>
#include <random>

namespace brakvell::test {

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename List>
  auto pick(const List& list) {
    return list[below(int(std::size(list)))];
  }
  // Another letter case of the ASCII letters, trail bytes among them.
  QByteArray respelled(QByteArray name) {
    for (char& c : name)
      if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && chance(50)) c ^= 0x20;
    return name;
  }
  // Another letter case of an ASCII name; a draw for each ASCII character.
  QString respelled(const QString& name) {
    QString out = name;
    for (QChar& c : out)
      if (c.unicode() < 0x80 && chance(50)) c = c.isUpper() ? c.toLower() : c.toUpper();
    return out;
  }
  // Up to three of `pieces`, joined.
  template <typename List>
  auto value(const List& pieces) {
    typename List::value_type out;
    for (int n = below(4); n > 0; --n) out += pick(pieces);
    return out;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace brakvell::test
