#pragma once

#include "media/audio/SoundItem.h"

#include <vector>

namespace media {

/// Music that never ends: one of its loops, chosen at random, follows another without a gap.
class SoundComposition final : public SoundItem {
public:
    /// There must be at least one loop.
    SoundComposition(std::vector<platform::Sound> loops, std::string soundName);

private:
    [[nodiscard]] std::unique_ptr<platform::SoundChannel> openChannel(const platform::PlayOptions& options) override;

    std::vector<platform::Sound> _loops;
};

} // namespace media
