// brakvell-profile: reads and writes single keys of profile files from the command line.
int main() { return 0; }
