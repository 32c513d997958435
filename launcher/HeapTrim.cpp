/*
 * Asks glibc to return unused heap memory; elsewhere does nothing.
 */
#include "HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kin::launcher {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace kin::launcher
