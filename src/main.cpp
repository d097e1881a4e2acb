// Entry point; the window and the menu come next.
#ifndef QUORVEL_NO_ENTRY_POINT
int main() { return 0; }
#endif
