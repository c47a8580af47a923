#pragma once
#include <functional>

// Ends the program at once, without the exit questions (the login's and the lock
// screen's cancel). Tests install a handler that records the call instead.
namespace Quit {
void now();
void setHandler(std::function<void()> handler);  // an empty handler restores the real end
}  // namespace Quit
