// Allocations that system libraries keep for the life of the process. Compiled into every test
// program, so that LeakSanitizer knows them however the program is started (by CTest, by its test
// discovery or by hand).
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libglib\n";
}
