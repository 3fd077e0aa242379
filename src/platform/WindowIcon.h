#pragma once
// The program's window icon, which window managers show in title bars and task lists.

namespace platform {

// Gives the application its window icon (32, 48, 64 and 128 pixels), unless it has one already. Decoding the
// pictures costs some four million instructions, so the clock does it after its first frame, and an error box
// shown before that does it first.
void installWindowIcon();

} // namespace platform
