#pragma once

#include "support/media/MediaFixture.h"
#include "view/View.h"
#include "view/animations/AnimationCache.h"
#include "world/World.h"

namespace view {

/// An empty world under a view with the real art, played frame by frame as the game would.
class Battlefield : public support::MediaFixture {
public:
    /// Small, since the reduced atlases load faster.
    explicit Battlefield(const support::MediaOptions& options = {.pixelWidth = 800, .pixelHeight = 500});
    ~Battlefield() { stage().clear(); }

    /// Frames of play, with `speed` steps in each.
    void play(int frames = 1, int speed = 1);
    void playSeconds(double seconds);
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double limitSeconds = 20);

    /// A unit that stands still, unless it is given somewhere to drive.
    std::shared_ptr<world::Unit> spawn(std::string_view code, const world::Point3D& at,
                                       const std::optional<world::Point3D>& destination = {});

    /// The visible descendants of a layer that are of a type.
    template <typename T>
    [[nodiscard]] std::vector<T*> shown(Layer layer) const {
        std::vector<T*> found = view->layers()[layer].findAll<T>();
        std::erase_if(found, [](const T* object) { return !isShown(*object); });
        return found;
    }
    /// How many visible pictures of the battlefield show an animation.
    [[nodiscard]] int countShown(std::string_view animation) const;

    AnimationCache animations;
    world::World world;
    display::Container& output;
    display::Container& menuLayer;
    std::optional<View> view;
};

} // namespace view
