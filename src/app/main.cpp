// Entry of the desktop app.
int main() { return 0; }
