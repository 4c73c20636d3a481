// Every section and key name of a file as the reads find them: what the look before a
// restore and an import compare, key by key.
#include "profile/ProfileDocument.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

QStringList namesOf(const QByteArray& bytes) {
  QStringList names;
  const ProfileDocument document(bytes);
  for (const ProfileDocument::KeyName& name : document.keyNames()) {
    const auto value = document.value(name.section, name.key);
    names << QString::fromLatin1(name.section + '/' + name.key + '=' +
                                 (value ? value->toByteArray() : QByteArray("<none>")));
  }
  return names;
}

TEST(KeyNames, TheFirstOfEachNameInTheFilesOrderAsTheReadsFindIt) {
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList names;
  } cases[] = {
      {"plain", "[A]\r\nx=1\r\ny = 2 \r\n[B]\nz=3", {"A/x=1", "A/y=2", "B/z=3"}},
      {"a key again, letter case aside", "[A]\nx=1\nX=2\n", {"A/x=1"}},
      {"a section again adds none", "[A]\nx=1\n[a]\nx=5\ny=6\n", {"A/x=1"}},
      {"before any header, comments, lines without =",
       "x=0\n; [C]\n[A]\n;y=1\njust text\n  z=2\n",
       {"A/z=2"}},
      {"an empty key name", "[A]\n=1\nx=\n", {"A/x="}},
      {"UTF-16 reads as empty", "\xFF\xFE[\0A\0]\0", {}},
      {"a UTF-8 byte order mark", "\xEF\xBB\xBF[A]\nx=1\n", {"A/x=1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(namesOf(c.bytes), c.names) << c.name;
}

}  // namespace
}  // namespace brakvell
