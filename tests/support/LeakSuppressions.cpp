// Allocations that system libraries keep for the life of the process. Compiled into every test
// program and into the sanitizer build's MURALINE, so that LeakSanitizer knows them however the
// program is started (by CTest, by its test discovery or by hand). On a desktop, libdbus keeps
// what Qt's platform theme asked of the session bus.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libglib\n"
           "leak:libdbus\n";
}
