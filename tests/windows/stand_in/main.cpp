// A program that only waits: copied into a game folder, it is the game that runs there. It
// ends by itself when its input closes; Wine keeps a killed console program's console open.
#include <windows.h>

int main() {
  char buffer[256];
  DWORD read = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) &&
         read > 0) {
  }
  return 0;
}
