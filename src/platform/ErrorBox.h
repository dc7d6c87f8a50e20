#pragma once

#include <functional>
#include <string_view>

/// A failure told in a small window of its own, for a program that ends before its own window opens: a player who
/// started it from the desktop has no terminal to read.
namespace platform::errorbox {

/// Shows the box and waits until the player closes it. Where there is no display, or the box cannot be made, it
/// returns at once: the caller must also have written the failure where a terminal shows it.
void show(std::string_view title, std::string_view message);

/// What `show` does in place of the box. Tests, which have no desktop, put one here to see what was asked for.
using Handler = std::function<void(std::string_view title, std::string_view message)>;
/// Gives the handler that it replaces. An empty one restores the box.
Handler replace(Handler handler);

} // namespace platform::errorbox
