#include "base/Error.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace base {

Error::Error(const std::string& text)
    : std::runtime_error(text), _frameCount(backtrace(_frames.data(), static_cast<int>(_frames.size()))) {}

std::string Error::stack() const {
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(_frames.data(), _frameCount),
                                                             &std::free);
    std::string text;
    for (int i = 0; lines && i < _frameCount; ++i) {
        // Without its folder, which would tell a report's reader the player's name.
        const std::string_view line = lines.get()[i];
        text.append(line.substr(line.rfind('/') + 1)).append("\n");
    }
    return text;
}

} // namespace base
