// A program that only waits: copied into a game folder, it is the game that runs there.
#include <windows.h>

int main() {
  Sleep(120000);
  return 0;
}
