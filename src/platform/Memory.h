#pragma once
// Hands memory that the program has freed back to the system.

namespace platform {

// Returns the free pages of the heap to the system, where the C library can; otherwise does nothing.
void releaseFreedMemory();

} // namespace platform
