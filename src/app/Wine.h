// Whether the Windows program runs under Wine or Proton, where some of the system's answers
// are Wine's stand-ins for the Unix side's.
#pragma once

namespace brakvell {

bool runsUnderWine();

}  // namespace brakvell
