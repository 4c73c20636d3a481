// Code page 936 both ways, byte for byte the same on every platform: the program converts
// through ICU on Linux and through the system on Windows.
#include "profile/ProfileText.h"

#include <gtest/gtest.h>

#include "support/ScratchGame.h"

namespace brakvell {
namespace {

QString units(std::initializer_list<char16_t> codes) {
  QString text;
  for (const char16_t code : codes) text += QChar(code);
  return text;
}

TEST(CodePage, DecodesBytesAsTheProgramReadsThem) {
  const struct {
    const char* name;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"ascii", "k=1 ;T1", "k=1 ;T1"},
      {"hanzi", "\xD6\xD0\xCE\xC4", QString::fromUtf8("中文")},
      {"trail_bracket", "\x81\x5D", QString::fromUtf8("乚")},
      {"trail_below_0x80", "\x81\x40", units({0x4E02})},
      {"trail_0x80", "\x81\x80", units({0x4E90})},
      {"euro", "\x80", units({0x20AC})},
      {"middle_dot", "\xA1\xA4", units({0x00B7})},
      {"em_dash", "\xA1\xAA", units({0x2014})},
      {"user_defined_area", "\xAA\xA1", units({0xE000})},
      {"last_pair", "\xFE\xFE", units({0xE4C5})},
      // Bytes that are no character: the same text from both converters.
      {"lone_0xff", "\xFF", units({0xF8F5})},
      {"0xff_then_ascii",
       "\xFF"
       "A",
       units({0xF8F5, u'A'})},
      {"lead_at_end", "\xD6\xD0\x81", QString::fromUtf8("中")},
      {"lead_alone", "\x81", QString()},
      {"lead_then_blank", "\x81 A", units({0xFFFD, u' ', u'A'})},
      {"lead_then_digit", "\x81\x30\x81\x30", units({0xFFFD, u'0', 0xFFFD, u'0'})},
      {"lead_then_nul", QByteArray("\x81\0A", 3), units({0xFFFD, 0, u'A'})},
      {"lead_then_del", "\x81\x7F", units({0xFFFD, 0x7F})},
      {"lead_then_0xff", "\x81\xFF", units({0xFFFD, 0xF8F5})},
      {"lead_then_lead", "\x81\x81\x81", units({0x4E96})},
      {"junk_then_hanzi", "\x80\xFF\x81\xD6\xD0", units({0x20AC, 0xF8F5, 0x4F52})},
  };
  for (const auto& c : cases) EXPECT_EQ(fromCodePage(c.bytes), c.text) << c.name;
}

TEST(CodePage, EncodesOnlyWhatReadsBackExactly) {
  const struct {
    const char* name;
    QString text;
    std::optional<QByteArray> bytes;
  } cases[] = {
      {"ascii", "Year0", QByteArray("Year0")},
      {"hanzi", QString::fromUtf8("中文"), QByteArray("\xD6\xD0\xCE\xC4")},
      {"mixed", QString::fromUtf8("鱼雷 ;T1"), QByteArray("\xD3\xE3\xC0\xD7 ;T1")},
      {"euro", units({0x20AC}), QByteArray("\x80")},
      {"private_use_0xff", units({0xF8F5}), QByteArray("\xFF")},
      {"user_defined_area", units({0xE000}), QByteArray("\xAA\xA1")},
      {"latin_in_the_code_page", units({0x00E0}), QByteArray("\xA8\xA4")},
      {"nul", units({u'a', 0, u'b'}), QByteArray("a\0b", 3)},
      // Nothing that the system would only approximate or replace.
      {"latin_outside", units({0x0100}), std::nullopt},
      {"katakana_middle_dot", units({0x30FB}), std::nullopt},
      {"thai", QString::fromUtf8("\xE0\xB8\x81"), std::nullopt},
      {"emoji", QString::fromUtf8("\xF0\x9F\x90\x9F"), std::nullopt},
      {"replacement_character", units({0xFFFD}), std::nullopt},
      {"lone_surrogate", units({u'a', 0xD800}), std::nullopt},
      {"hanzi_then_emoji", QString::fromUtf8("中\xF0\x9F\x90\x9F"), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toCodePage(c.text), c.bytes) << c.name;
    NameBytes name;
    EXPECT_EQ(toCodePage(c.text, name), c.bytes.has_value()) << c.name;
    if (c.bytes) {
      EXPECT_EQ(QByteArray(name.data(), name.size()), *c.bytes) << c.name;
    }
  }
}

// Every lead byte with every trail byte is one character that goes back to the same two
// bytes, and the code page holds no character beyond those and the two single bytes.
TEST(CodePage, EveryPairRoundTripsAndNothingElseEncodes) {
  QList<char16_t> decoded;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const QByteArray pair = QByteArray(1, char(lead)) + char(trail);
      const QString text = fromCodePage(pair);
      ASSERT_EQ(text.size(), 1) << pair.toHex().toStdString();
      EXPECT_EQ(toCodePage(text), pair) << pair.toHex().toStdString();
      decoded.append(text[0].unicode());
    }
  }
  int encodable = 0;
  for (char32_t code = 0x80; code <= 0xFFFF; ++code) {
    if (code >= 0xD800 && code < 0xE000) continue;
    encodable += toCodePage(QString(QChar(char16_t(code)))).has_value();
  }
  EXPECT_EQ(encodable, decoded.size() + 2);  // and 0x80, 0xFF
}

}  // namespace
}  // namespace brakvell
