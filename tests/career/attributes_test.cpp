// Which Windows attribute values make an entry of the careers root a career folder.
#include "career/CareerFolders.h"

#include <gtest/gtest.h>

namespace brakvell {
namespace {

// The attribute bits as Windows numbers them.
enum : quint32 {
  ReadOnly = 0x1,
  Hidden = 0x2,
  System = 0x4,
  Directory = 0x10,
  Archive = 0x20,
  Normal = 0x80,
  Temporary = 0x100,
  Sparse = 0x200,
  ReparsePoint = 0x400,
  Compressed = 0x800,
  Offline = 0x1000,
  NotContentIndexed = 0x2000,
  Encrypted = 0x4000,
  IntegrityStream = 0x8000,
  NoScrubData = 0x20000,
  RecallOnOpen = 0x40000,
  Pinned = 0x80000,
  Unpinned = 0x100000,
  RecallOnDataAccess = 0x400000,
  Invalid = 0xFFFFFFFF,  // what the query gives for an entry that is gone
};

// The program's own names of the bits that decide are Windows's bits.
static_assert(quint32(kAttributeReadOnly) == quint32(ReadOnly));
static_assert(quint32(kAttributeHidden) == quint32(Hidden));
static_assert(quint32(kAttributeSystem) == quint32(System));
static_assert(quint32(kAttributeDirectory) == quint32(Directory));

TEST(CareerAttributes, ADirectoryCountsUnlessHiddenOrSystem) {
  const struct {
    const char* name;
    quint32 attributes;
    bool counts;
  } cases[] = {
      {"directory", Directory, true},
      {"archived", Directory | Archive, true},
      {"read_only", Directory | ReadOnly, true},
      {"not_content_indexed", Directory | NotContentIndexed, true},
      {"compressed_encrypted", Directory | Compressed | Encrypted, true},
      {"junction_or_link", Directory | ReparsePoint, true},
      {"synced_online_only", Directory | ReparsePoint | Offline | RecallOnDataAccess, true},
      {"synced_always_kept", Directory | Archive | ReparsePoint | Pinned, true},
      {"synced_freed", Directory | ReparsePoint | Unpinned | RecallOnOpen, true},
      {"sparse_temporary", Directory | Sparse | Temporary, true},
      {"integrity", Directory | IntegrityStream | NoScrubData, true},
      {"hidden", Directory | Hidden, false},
      {"system", Directory | System, false},
      {"hidden_system", Directory | Hidden | System, false},
      {"synced_but_hidden", Directory | ReparsePoint | Pinned | Hidden, false},
      {"file", Archive, false},
      {"plain_file", Normal, false},
      {"read_only_file", ReadOnly | Archive, false},
      {"none", 0, false},
      {"no_such_entry", Invalid, false},
  };
  for (const auto& c : cases) EXPECT_EQ(countsAsCareerFolder(c.attributes), c.counts) << c.name;
}

}  // namespace
}  // namespace brakvell
