/* The Windows tool's floor under Wine: an empty C console program, built by scripts/bench
   with the MinGW that builds brakvell-profile.exe. */
int main(void) { return 0; }
