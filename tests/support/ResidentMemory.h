#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator: hands its quarantine and free lists back to the system.
extern "C" void __sanitizer_purge_allocator();
#endif

// The bytes of the process resident in memory (/proc/self/statm), after the allocator has given
// back what it only keeps for reuse: otherwise freed memory, above all the sanitizer's
// quarantine of freed blocks, would count as grown. 0 when /proc cannot be read.
inline std::int64_t ResidentBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return 0;
    }
    return residentPages * ::sysconf(_SC_PAGESIZE);
}
