#pragma once

#include "platform/audio/Sound.h"

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace media {

/// Knows which recording serves which effect, radio code and music mode. Construction, which needs the `Library`,
/// sets workers to read and decode the effects; music and radio lines are read as they play. `registerAll` hands them
/// all to the three players.
class MediaAssetManager {
public:
    MediaAssetManager();

    /// False while `registerAll` would have to wait for a worker.
    [[nodiscard]] bool ready() const;
    /// Throws `base::Error` when a file cannot be read. A recording that is not there at all is logged and silent, and
    /// so is a stream whose file has become unreadable by the time it plays.
    void registerAll();

    /// "m16-multiple" for "m16-multiple.mp3" and for its variant "m16-multiple-2.mp3".
    [[nodiscard]] static std::string effectName(const std::filesystem::path& file);

private:
    using Registration = std::function<void(platform::Sound)>;

    struct Pending {
        std::future<platform::Sound> sound;
        Registration registration;
    };

    void load(const std::filesystem::path& file, platform::Sound::Kind kind, Registration registration);
    void loadEffect(const std::filesystem::path& file, std::string name);
    void loadMusic(std::string_view name, Registration registration);
    void autoSetBroadcasts(const std::string& code);
    void loadTracks();

    std::vector<Pending> _pending;
};

} // namespace media
