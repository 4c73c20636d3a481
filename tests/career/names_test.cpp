// Which names of the careers root Windows opens as themselves, and so can be careers there.
#include "career/CareerFolders.h"

#include <gtest/gtest.h>

namespace brakvell {
namespace {

TEST(CareerNames, OrdinaryNamesOpenAsThemselves) {
  for (const char* name :
       {"Atlantic",  "Kaleun 1941", "中文生涯", ".hidden",  "a.b",  "Hans.cfg", "Atlantic .x",
        " Atlantic", "CONSOLE",     "CON_",     "NULL",     "Con1", "my.con",   "x.nul",
        "AUX1",      "COM",         "LPT",      "COM0",     "LPT0", "COM10",    "LPT99",
        "COMA",      "COM1x",       "COM 1",    "CON\u00B9"}) {
    EXPECT_TRUE(windowsOpensAsItself(QString::fromUtf8(name))) << name;
  }
}

TEST(CareerNames, ATrailingDotOrSpaceIsDropped) {
  for (const char* name : {"Atlantic.", "Hans.", "Hans..", "Hans ", "Hans. ", "Hans .", "...",
                           "a.b.", "中文生涯。 "}) {
    EXPECT_FALSE(windowsOpensAsItself(QString::fromUtf8(name))) << name;
  }
}

TEST(CareerNames, ReservedDeviceNamesInAnyCaseAndBeforeAnyExtension) {
  for (const char* name :
       {"CON",       "con",        "Con",       "PRN",          "aux",    "NUL",
        "nUl",       "COM1",       "com5",      "COM9",         "LPT1",   "lpt9",
        "con.txt",   "NUL.tar.gz", "Aux.cfg",   "com3.sav",     "LPT2.x", "CON .txt",
        "nul  .cfg", "COM\u00B9",  "lpt\u00B2", "COM\u00B3.txt"}) {
    EXPECT_FALSE(windowsOpensAsItself(QString::fromUtf8(name))) << name;
  }
}

}  // namespace
}  // namespace brakvell
