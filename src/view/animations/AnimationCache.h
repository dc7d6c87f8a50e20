#pragma once

#include "base/Service.h"
#include "base/Signal.h"
#include "view/animations/AnimationInfo.h"

#include <array>
#include <deque>
#include <future>
#include <map>
#include <string>
#include <string_view>

namespace view {

/// The animations of the two animation atlases by name, for the whole run.
///
/// Workers decode the pictures and read the descriptions; `loadNext` only uploads and cuts them, one atlas for each
/// step of the start-up. Build it after the asset manager and the textures.
class AnimationCache : public base::Service<AnimationCache> {
public:
    static constexpr std::array<std::string_view, 2> ATLAS_PREFIXES = {"assets/atlas1", "assets/atlas2"};

    AnimationCache() = default;
    ~AnimationCache();

    /// Queues both atlases and sets the workers going. It needs no GPU, so call it as soon as the resolution is known.
    void init();
    /// False while `loadNext` would have to wait for a worker.
    [[nodiscard]] bool ready() const;
    /// Loads the next queued atlas; false when none was left. Throws `base::Error` when its texture or its description
    /// is missing or damaged.
    bool loadNext();
    /// Sent with the prefix of the atlas that is about to be loaded.
    base::Signal<std::string_view> loading;

    /// Replaces animations of the same names.
    void add(const AtlasDescription& description, const display::Texture& atlas);

    /// Null when no loaded atlas has that name.
    [[nodiscard]] const AnimationInfo* getAnimationInfo(std::string_view name) const;
    /// Throws `base::Error` when no loaded atlas has that name.
    [[nodiscard]] const AnimationInfo& require(std::string_view name) const;
    [[nodiscard]] const TextureInfo& getTextureInfo(std::string_view name) const { return require(name).frames()[0]; }

private:
    struct QueuedAtlas {
        std::string_view prefix;
        std::future<AtlasDescription> description;
    };

    std::deque<QueuedAtlas> _queue;
    std::map<std::string, AnimationInfo, std::less<>> _animations;
};

} // namespace view
