// The test server's library is built without the race checker, so what its own threads share looks unguarded
// to it. Our code is still checked wherever it meets the server.

extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}
