#pragma once

#include "base/Bytes.h"
#include "base/Error.h"
#include "data/tables/Tables.h"

#include <stdexcept>

/// Each target feeds arbitrary bytes to one reader of outside input, and then uses what was read as the game would.
/// It returns whether the reader accepted them. Refusing is fine; a crash, a hang or an exception that escapes is not.
///
/// A checksum or a compression would stop nearly every mutation at the door, so targets try their input both as the
/// whole file and as the content inside.
namespace fuzz {

bool amf3(base::ByteView bytes);
bool store(base::ByteView bytes);
bool cloud(base::ByteView bytes);
bool archive(base::ByteView bytes);
/// The checks that leave a file of a downloaded archive out.
bool download(base::ByteView bytes);
bool animations(base::ByteView bytes);
bool paths(base::ByteView bytes);
bool level(base::ByteView bytes);

struct Target {
    /// Also the name of its folder in the corpus.
    std::string_view name;
    bool (*run)(base::ByteView);
};

inline constexpr Target TARGETS[] = {{"amf3", amf3},       {"store", store},       {"cloud", cloud},
                                     {"archive", archive}, {"download", download}, {"animations", animations},
                                     {"paths", paths},     {"level", level}};

inline const data::Tables& tables() {
    static const data::Tables tables;
    return tables;
}

/// Nothing when the reader refuses its input in the proper way.
template <class Reader>
auto unlessRefused(Reader read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

inline void require(bool condition, const char* promise) {
    if (!condition)
        throw std::logic_error(promise);
}

} // namespace fuzz
