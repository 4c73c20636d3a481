#include "app/Wine.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace brakvell {

bool runsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace brakvell
