#pragma once
// The system sounds of the alarm. MessageBeep's argument names the sound: 0xFFFF the plain beep, 0x30
// (MB_ICONEXCLAMATION) the warning. Playing is asynchronous and never holds up the caller.
#include <functional>

namespace platform {

constexpr unsigned kBeepSimple = 0xFFFF;
constexpr unsigned kBeepExclamation = 0x30;

void MessageBeep(unsigned type);

// Replaces the sound player, for tests; returns the previous one. An empty function restores the system sounds.
using BeepFunction = std::function<void(unsigned type)>;
BeepFunction setBeepFunction(BeepFunction f);

} // namespace platform
