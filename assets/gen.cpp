// Writers and the driver of the asset generator (filled in by the asset work).
int main() { return 0; }
