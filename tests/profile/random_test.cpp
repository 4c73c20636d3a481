// Random files and random operations against a plain model of the profile rules.
#include "support/Random.h"
#include "ProfileLines.h"
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <map>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

// Trail bytes '[', '\' and ']' (乕 乗 乚) and ordinary characters.
const QStringList kSections = {"S",
                               "Submarine_Ammo3",
                               "EQUIP",
                               QString::fromUtf8("中"),
                               QString::fromUtf8("乚A"),
                               QString::fromUtf8("x乕")};
const QStringList kKeys = {
    "k", "Year0", "ForeTube1", QString::fromUtf8("雷"), QString::fromUtf8("乗"), "a b"};
const QStringList kValuePieces = {"0",
                                  "1939",
                                  " ",
                                  ";T1",
                                  "\"q\"",
                                  "=",
                                  "x",
                                  QString::fromUtf8("鱼雷"),
                                  QString::fromUtf8("乚"),
                                  QString::fromUtf8("乗")};
const QList<QByteArray> kEndings = {"\n", "\r\n", "\r"};

QString trimmedBlanks(QString text) {
  while (text.startsWith(u' ')) text.remove(0, 1);
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

// A trimmed value as it reads: without the quotation marks that enclose it.
QString readAs(const QString& value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}

QByteArray gbk(const QString& text) {
#ifdef Q_OS_WIN
  // Qt for Windows names no code pages: the system's converter, as the program's own.
  const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
  const int size =
      WideCharToMultiByte(936, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
  QByteArray bytes(size, Qt::Uninitialized);
  WideCharToMultiByte(936, 0, wide, int(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
#else
  QStringEncoder encoder("GBK");
  return encoder(text);
#endif
}

using test::Random;

// The effective values as the file holds them (readAs() gives them as they read): the first
// occurrence of a section, its first key of a name.
using Model = std::map<std::pair<QString, QString>, QString>;
std::pair<QString, QString> slot(const QString& section, const QString& key) {
  return {section.toLower(), key.toLower()};
}

struct Generated {
  QByteArray bytes;
  Model model;
};

Generated generate(Random& random) {
  Generated out;
  QList<QString> seen;
  const bool oneEnding = random.chance(50);
  const QByteArray fileEnding = random.pick(kEndings);
  auto line = [&](const QByteArray& text) {
    out.bytes += text;
    out.bytes += oneEnding ? fileEnding : random.pick(kEndings);
  };
  if (random.chance(10)) out.bytes += "\xEF\xBB\xBF";
  if (random.chance(30)) line(gbk(random.pick(kKeys)) + "=before sections");
  for (int sections = random.below(5); sections > 0; --sections) {
    const QString section = random.pick(kSections);
    const bool first = !seen.contains(section.toLower());
    seen.append(section.toLower());
    const QByteArray name = gbk(random.respelled(section));
    switch (random.below(3)) {
      case 0:
        line("[" + name + "]");
        break;
      case 1:
        line("  [ " + name + "\t] ;" + gbk(QString::fromUtf8("注释")));
        break;
      default:
        line("[" + name + "]tail");
        break;
    }
    for (int entries = random.below(8); entries > 0; --entries) {
      switch (random.below(6)) {
        case 0:
          line("");
          break;
        case 1:
          line("; " + gbk(random.pick(kKeys)) + "=commented");
          break;
        case 2:
          line("junk \x80\xFF\x81");
          break;
        default: {
          const QString key = random.pick(kKeys);
          const QString value = trimmedBlanks(random.value(kValuePieces));
          const QByteArray spaces = random.chance(30) ? " \t" : "";
          line(spaces + gbk(random.respelled(key)) + spaces + "=" + spaces + gbk(value));
          if (first) out.model.emplace(slot(section, key), value);  // the first key wins
        }
      }
    }
  }
  if (random.chance(30) && out.bytes.endsWith('\n')) out.bytes.chop(1);
  if (out.bytes.endsWith('\r') && random.chance(30)) out.bytes.chop(1);
  return out;
}

// Every value of the model, and no value elsewhere, read by a store that never saw the file.
std::string checkReads(const QString& file, const Model& model) {
  ProfileStore fresh;
  for (const QString& section : kSections)
    for (const QString& key : kKeys) {
      const auto it = model.find(slot(section, key));
      const QString expected = it == model.end() ? QString() : readAs(it->second);
      const QString got = fresh.readValue(section, key, file);
      if (got != expected)
        return QString("[%1] %2: read \"%3\", expected \"%4\"")
            .arg(section, key, got, expected)
            .toStdString();
    }
  // All keys of each section at once, as each reads alone.
  for (const QString& section : kSections) {
    QStringList expected;
    for (const QString& key : kKeys) expected << fresh.readValue(section, key, file);
    ProfileStore other;
    if (other.readValues(section, kKeys, file) != expected)
      return QString("[%1]: readValues differs").arg(section).toStdString();
  }
  return {};
}

// How many of `sections`, from the first, hold a value for `key` that reads as not empty.
qsizetype leadingInModel(const QStringList& sections, const QString& key, const Model& model) {
  qsizetype count = 0;
  for (const QString& section : sections) {
    const auto it = model.find(slot(section, key));
    if (it == model.end() || readAs(it->second).isEmpty()) break;
    ++count;
  }
  return count;
}

// Sections asked for in the file's order, in another order, and with names that are in no
// file, counted in one call as holdsValue() finds them one by one.
TEST(Random, LeadingValuesFollowTheModel) {
  ScratchGame game(ScratchGame::Contents::Empty);
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    const Generated file = generate(random);
    writeBytes(game.path("a.cfg"), file.bytes);
    for (int ask = 0; ask < 10; ++ask) {
      QStringList sections;
      QStringList names = kSections;
      names << "missing";
      for (int i = random.below(int(names.size()) + 1); i > 0; --i)
        sections << random.respelled(names.takeAt(random.below(int(names.size()))));
      const QString key = random.respelled(random.pick(kKeys));
      const qsizetype expected = leadingInModel(sections, key, file.model);
      ProfileStore fresh, reacting;
      ASSERT_EQ(fresh.leadingValues(sections, key, "a.cfg"), expected)
          << sections.join(u'|').toStdString() << " " << key.toStdString() << "\n"
          << file.bytes.toStdString();
      // After other lookups too, which index the file.
      reacting.beginReaction();
      reacting.readValue(random.pick(kSections), random.pick(kKeys), "a.cfg");
      reacting.readValue(random.pick(kSections), random.pick(kKeys), "a.cfg");
      ASSERT_EQ(reacting.leadingValues(sections, key, "a.cfg"), expected);
      reacting.endReaction();
    }
  }
}

TEST(Random, OperationsFollowTheModel) {
  ScratchGame game(ScratchGame::Contents::Empty);
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    Generated file = generate(random);
    writeBytes(game.path("a.cfg"), file.bytes);
    writeBytes(game.path("b.cfg"), file.bytes);
    ASSERT_EQ(checkReads("a.cfg", file.model), "") << file.bytes.toStdString();

    // The same operations one by one on a.cfg and as one reaction on b.cfg.
    ProfileStore single, reacting;
    int replacements = 0;
    reacting.setReplaceObserver([&](const QString&) { ++replacements; });
    reacting.beginReaction();
    for (int op = 0; op < 20; ++op) {
      const QString section = random.respelled(random.pick(kSections));
      const QString key = random.respelled(random.pick(kKeys));
      const auto it = file.model.find(slot(section, key));
      if (random.chance(40)) {
        const QString expected = it == file.model.end() ? QString() : readAs(it->second);
        ASSERT_EQ(single.readValue(section, key, "a.cfg"), expected);
        ASSERT_EQ(reacting.readValue(section, key, "B.cfg"), expected);
        continue;
      }
      const QString value = random.value(kValuePieces);
      // The value held, or held in quotation marks when it reads as itself.
      const bool unchanged = it != file.model.end() &&
                             (it->second == value || (readAs(it->second) == value &&
                                                      readAs(trimmedBlanks(value)) == value));
      const QByteArray before = readBytes(game.path("a.cfg"));
      ASSERT_TRUE(single.writeValue(section, key, value, "a.cfg"));
      ASSERT_TRUE(reacting.writeValue(section, key, value, ".\\b.cfg"));
      const QByteArray after = readBytes(game.path("a.cfg"));
      if (!unchanged) file.model[slot(section, key)] = trimmedBlanks(value);
      if (unchanged) {
        ASSERT_EQ(after, before);
        continue;
      }
      QList<QByteArray> touched;
      ASSERT_EQ(test::otherLinesChanged(before, after, &touched), "")
          << before.toStdString() << "\n---\n"
          << after.toStdString();
      ASSERT_TRUE(touched.last().endsWith("=" + gbk(value))) << touched.last().toStdString();
      ASSERT_EQ(checkReads("a.cfg", file.model), "") << after.toStdString();
      ASSERT_EQ(reacting.readValue(section, key, "b.cfg"), readAs(trimmedBlanks(value)));
    }
    ASSERT_TRUE(reacting.endReaction().empty());
    EXPECT_LE(replacements, 1);
    ASSERT_EQ(readBytes(game.path("b.cfg")), readBytes(game.path("a.cfg")))
        << readBytes(game.path("b.cfg")).toPercentEncoding(" =[];").toStdString() << "\n"
        << readBytes(game.path("a.cfg")).toPercentEncoding(" =[];").toStdString() << "\n"
        << file.bytes.toPercentEncoding(" =[];").toStdString();
  }
}

}  // namespace
}  // namespace brakvell
