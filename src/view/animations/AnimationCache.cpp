/*
 * Loads the animation atlases in stages and then answers lookups by name. `init` queues the
 * atlases and has workers read their descriptions; `prefetch` and `reserve` prepare the textures;
 * `loadNext` takes the front of the queue, checks it, cuts its frames and drops it from the queue.
 * The queue thus holds just what is still to be loaded, and the other methods go by it. When a
 * load fails, stored files give way to those of the package and the load is tried once more.
 */
#include "view/animations/AnimationCache.h"

#include "base/Error.h"
#include "base/WorkerPool.h"
#include "data/AssetManager.h"
#include "display/texture/TextureAtlas.h"
#include "media/pictures/TexturesAsset.h"
#include "view/animations/DescriptionCache.h"

#include <algorithm>

namespace view {

// It waits without calling `get`, which would rethrow a failed job's error out of the destructor
// and end the program.
AnimationCache::~AnimationCache() {
    // The jobs use the asset manager, which may be the next to go.
    for (const QueuedAtlas& atlas : _queue)
        atlas.description.wait();
}

void AnimationCache::init() {
    const auto& assets = data::AssetManager::getInstance();
    for (const std::string_view prefix : ATLAS_PREFIXES) {
        // The prefix is a view into the static `ATLAS_PREFIXES`, so it stays valid for the job and
        // for the queue entry.
        const auto read = [&assets, prefix] { return loadAtlasDescription(assets, std::string(prefix)); };
        _queue.push_back({prefix, base::WorkerPool::run(read).share()});
    }
}

bool AnimationCache::described() const {
    return std::ranges::all_of(_queue, [](const QueuedAtlas& atlas) {
        if (!base::isReady(atlas.description))
            return false;
        // The result is dropped here. The call serves to rethrow the error of a failed read.
        atlas.description.get();
        return true;
    });
}

void AnimationCache::prefetch() {
    for (const QueuedAtlas& atlas : _queue)
        media::TexturesAsset::getInstance().prefetch(atlas.prefix);
}

void AnimationCache::reserve() {
    for (const QueuedAtlas& atlas : _queue)
        media::TexturesAsset::getInstance().reserve(atlas.prefix);
}

std::optional<std::string_view> AnimationCache::next() const {
    return _queue.empty() ? std::nullopt : std::optional(_queue.front().prefix);
}

// An empty queue counts as ready because `loadNext` then returns at once. A failed description is
// ready too, and its error comes out of `loadNext`.
bool AnimationCache::ready() const {
    return _queue.empty() || (base::isReady(_queue.front().description) &&
                              media::TexturesAsset::getInstance().prefetched(_queue.front().prefix));
}

bool AnimationCache::loadNext() {
    if (_queue.empty())
        return false;
    // An atlas that fails stays queued, so that each battle that needs it fails as well.
    QueuedAtlas& atlas = _queue.front();
    try {
        load(atlas);
    } catch (const base::Error& error) {
        // With nothing set aside, a second try would read the same files, so the first error goes
        // on to the caller. An error of the second `load` is not caught.
        if (!giveWayToPackage(atlas, error.what()))
            throw;
        load(atlas);
    }
    _queue.pop_front();
    return true;
}

void AnimationCache::load(const QueuedAtlas& atlas) {
    const AtlasDescription& description = atlas.description.get();
    const display::Texture texture = media::TexturesAsset::getInstance().loadBestTexture(atlas.prefix).texture;
    if (!texture)
        throw base::Error("The texture of the animation atlas {} is missing", atlas.prefix);
    // Checks the frames of the whole atlas before `add`, so a bad frame leaves the loaded
    // animations as they were.
    for (const AnimationDescription& animation : description)
        for (const DirectionDescription& direction : animation.directions)
            for (const FrameDescription& frame : direction.frames)
                display::requireInside(animation.name, display::rectOf(frame.x, frame.y, frame.width, frame.height),
                                       {texture.width(), texture.height()});
    add(description, texture);
}

/// Sets aside a stored picture or description of the atlas, and reads the package's description afresh.
bool AnimationCache::giveWayToPackage(QueuedAtlas& atlas, std::string_view reason) {
    const auto& assets = data::AssetManager::getInstance();
    const std::string prefix(atlas.prefix);
    const auto picture = media::TexturesAsset::bestFileKey(prefix);
    bool setAside = picture && assets.giveWay(*picture, reason);
    // `giveWay` stands left of `||` so that it runs even when the picture was set aside. The other
    // way round, the description would be skipped.
    setAside = assets.giveWay(prefix + ".json", reason) || setAside;
    // The deferred read runs inside the `get` of the next `load`, on the thread that called
    // `loadNext`.
    if (setAside)
        atlas.description = std::async(std::launch::deferred, [&assets, prefix] {
                                return loadAtlasDescription(assets, prefix);
                            }).share();
    return setAside;
}

void AnimationCache::loadAll() {
    while (loadNext()) {
    }
}

// Replacing assigns into the existing map entry, so pointers handed out earlier stay valid and see
// the new animation.
void AnimationCache::add(const AtlasDescription& description, const display::Texture& atlas) {
    for (const AnimationDescription& animation : description)
        _animations.insert_or_assign(animation.name, AnimationInfo(animation, atlas));
}

const AnimationInfo* AnimationCache::getAnimationInfo(std::string_view name) const {
    const auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : &found->second;
}

const AnimationInfo& AnimationCache::require(std::string_view name) const {
    if (const AnimationInfo* animation = getAnimationInfo(name))
        return *animation;
    throw base::Error("No animation atlas has the animation \"{}\"", name);
}

} // namespace view
