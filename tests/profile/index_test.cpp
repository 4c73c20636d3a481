// A document that has looked up and written many keys (its section index built up and kept
// in step with every write, the keys of a section indexed at its second lookup) against a
// freshly parsed one, which finds its section and key by a scan.
#include "profile/ProfileDocument.h"
#include "support/Random.h"

#include <QList>

#include <gtest/gtest.h>

#include <string>

namespace brakvell {
namespace {

// Trail bytes '[', '\' and ']' (乕 乗 乚, one split across an eight-byte step), duplicates by
// letter case, names that only a raw caller passes: a lone lead byte at the end, a ']', a trailing
// blank, and "k=", which a key "[k" given the value "]" makes a header of.
const QList<QByteArray> kSections = {"S",      "Submarine_Ammo3", "\xD6\xD0", "\x81]A", "x\x81[",
                                     "\x81\\", "a\x81",           "E]F",      "pad ",   "pad",
                                     "k=",     "Ammo_No\x81]",    "NEW"};
const QList<QByteArray> kKeys = {"k", "Year0", "ForeTube1", "\xC0\xD7", "\x81\\", "a b", "[k", ""};
const QList<QByteArray> kValuePieces = {"0", "1939", " ",        ";T1",  "]",
                                        "=", "x",    "\xD3\xE3", "\x81]"};
const QList<QByteArray> kEndings = {"\n", "\r\n", "\r"};

using test::Random;

QByteArray generate(Random& random) {
  QByteArray out;
  const bool oneEnding = random.chance(50);
  const QByteArray fileEnding = random.pick(kEndings);
  auto line = [&](const QByteArray& text) {
    out += text;
    out += oneEnding ? fileEnding : random.pick(kEndings);
  };
  if (random.chance(10)) out += "\xEF\xBB\xBF";
  if (random.chance(20)) line("k=before sections");
  for (int sections = random.below(7); sections > 0; --sections) {
    const QByteArray name = random.respelled(random.pick(kSections));
    switch (random.below(5)) {
      case 0:
        line("[" + name + "]");
        break;
      case 1:
        line("  [ " + name + "\t] ;\xD7\xA2");
        break;
      case 2:
        line("[" + name + "]]tail");
        break;
      case 3:
        line("[" + name);  // no header
        break;
      default:
        line("[" + name + "]");
    }
    for (int entries = random.below(6); entries > 0; --entries) {
      switch (random.below(7)) {
        case 0:
          line("");
          break;
        case 1:
          line("; k=commented");
          break;
        case 2:
          line("junk \x80\xFF\x81");
          break;
        case 3:
          line("\x81[S]=1");  // a trail byte '[' opens no header
          break;
        default:
          line(" " + random.respelled(random.pick(kKeys)) + " = " + random.value(kValuePieces));
      }
    }
  }
  // The last line may lack its ending, a header among them.
  if (random.chance(30)) out += "[" + random.pick(kSections) + "]";
  if (random.chance(30) && (out.endsWith('\n') || out.endsWith('\r'))) out.chop(1);
  return out;
}

std::optional<QByteArray> read(const ProfileDocument& document, const QByteArray& section,
                               const QByteArray& key) {
  const auto value = document.value(section, key);
  return value ? std::optional(value->toByteArray()) : std::nullopt;
}

std::string shown(const QByteArray& bytes) {
  return bytes.toPercentEncoding(" =[];").toStdString();
}

TEST(Index, KeepsFindingWhatAFreshDocumentFinds) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Random random(seed);
    ProfileDocument kept(generate(random));
    std::string log = "seed " + std::to_string(seed) + "\nstart " + shown(kept.bytes()) + "\n";
    QByteArray section;
    for (int op = 0; op < 60; ++op) {
      // Runs of lookups in one section, as a reaction makes them, build its key index.
      if (section.isNull() || random.chance(50)) section = random.pick(kSections);
      section = random.respelled(section);
      const QByteArray key = random.respelled(random.pick(kKeys));
      if (random.chance(50)) {
        ASSERT_EQ(read(kept, section, key), read(ProfileDocument(kept.bytes()), section, key))
            << log << "read [" << shown(section) << "] " << shown(key);
        continue;
      }
      const QByteArray value = random.value(kValuePieces);
      log += "write [" + shown(section) + "] " + shown(key) + "=" + shown(value) + "\n";
      ProfileDocument fresh(kept.bytes());
      ASSERT_EQ(kept.setValue(section, key, value), fresh.setValue(section, key, value)) << log;
      ASSERT_EQ(kept.bytes(), fresh.bytes()) << log << "fresh " << shown(fresh.bytes());
      if (random.chance(80)) continue;
      // Every name, each read by a document that never looked up anything before.
      for (const QByteArray& s : kSections)
        for (const QByteArray& k : kKeys)
          ASSERT_EQ(read(kept, s, k), read(ProfileDocument(kept.bytes()), s, k))
              << log << "now " << shown(kept.bytes()) << "\nread [" << shown(s) << "] " << shown(k);
    }
  }
}

}  // namespace
}  // namespace brakvell
