#include "engine/freed_memory.h"

#include <malloc.h>

namespace kestrune {

void ReturnFreedMemory() {
  // Under a sanitizer the process allocates from the sanitizer's own heap, and the C library's is never set up. Trimming
  // it would set it up on first use, which is not safe from two threads at once.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  malloc_trim(0);
#endif
}

}  // namespace kestrune
