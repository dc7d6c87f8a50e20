/*
 * Searches a table built at compile time; the views handed out point into the program itself and
 * so stay valid for the whole run.
 */
#include "data/EmbeddedFiles.h"

#include "base/Error.h"

namespace data {
namespace {

using namespace std::string_view_literals;

constexpr EmbeddedFile FILES[] = {
#include "data/EmbeddedFiles.inc"
};

} // namespace

std::span<const EmbeddedFile> embeddedFiles() {
    return FILES;
}

std::string_view embeddedFile(std::string_view name) {
    for (const EmbeddedFile& file : FILES)
        if (file.name == name)
            return file.content;
    throw base::Error("{} is not compiled into the program", name);
}

} // namespace data
