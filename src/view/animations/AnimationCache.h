#pragma once

#include "base/Service.h"
#include "view/animations/AnimationInfo.h"

#include <array>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace view {

/// The animations of the two animation atlases by name, for the whole run.
///
/// Workers read the descriptions and decode the pictures; `loadNext` only uploads and cuts them, one atlas a call.
/// A decoded picture holds a byte a pixel, a quarter of its texture, so all are decoded at once, on request. Build it
/// after the asset manager and the textures.
class AnimationCache : public base::Service<AnimationCache> {
public:
    static constexpr std::array<std::string_view, 2> ATLAS_PREFIXES = {"assets/atlas1", "assets/atlas2"};

    AnimationCache() = default;
    ~AnimationCache();

    /// Queues both atlases and reads their descriptions on workers. It needs no GPU, so call it as soon as the
    /// resolution is known.
    void init();
    /// False while a description is being read. Throws `base::Error` when one is missing or damaged.
    [[nodiscard]] bool described() const;
    /// Starts decoding the pictures of the queued atlases, unless that has begun.
    void prefetch();
    /// Makes room for their textures on the GPU, which takes a while of its own, so that `loadNext` only fills them.
    void reserve();
    /// The prefix of the atlas that `loadNext` would load.
    [[nodiscard]] std::optional<std::string_view> next() const;
    /// False while `loadNext` would have to wait for a worker.
    [[nodiscard]] bool ready() const;
    /// Loads the next queued atlas, decoding its picture now unless `prefetch` did; false when none was left.
    /// Throws `base::Error` when its texture or its description is missing or damaged.
    bool loadNext();
    /// Loads what is still queued, waiting for the workers.
    void loadAll();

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
        std::shared_future<AtlasDescription> description;
    };

    /// Throws `base::Error` when the picture or the description cannot be read, or a frame lies outside the picture.
    void load(const QueuedAtlas& atlas);
    bool giveWayToPackage(QueuedAtlas& atlas, std::string_view reason);

    std::deque<QueuedAtlas> _queue;
    std::map<std::string, AnimationInfo, std::less<>> _animations;
};

} // namespace view
