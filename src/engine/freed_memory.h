// Memory that was freed goes back to the system only when asked for: the allocator keeps most freed pages for itself,
// so that a long-running process would creep up in resident size. Safe from any number of threads at once.
#pragma once

namespace kestrune {

void ReturnFreedMemory();

}  // namespace kestrune
