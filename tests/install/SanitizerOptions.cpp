// Under AddressSanitizer: this program runs as another user, started through a user switch that clears the
// environment, so the options ./test gives in ASAN_OPTIONS do not reach it. It takes them from here instead: no leak
// report (Qt and Chromium keep allocations for the process lifetime), and the web engine's own new/delete size
// mismatch left out as in the glossary and shell tests (Chromium is not built with the sanitizer).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:new_delete_type_mismatch=0:abort_on_error=1";
}
