// Under AddressSanitizer: some tests here load the glossary's library and with it the web engine (Chromium inside
// QtWebEngineCore, not built with the sanitizer), which deletes some of its own objects with a size that differs
// from the one it allocated. That is not in our code, and it would stop every test that closes a web view, so this
// one check is left out for this test program. Options given in ASAN_OPTIONS still apply on top of these.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
