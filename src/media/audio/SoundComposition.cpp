/*
 * Opens a channel that asks for another random loop whenever one runs out, so it does not end by
 * itself.
 */
#include "media/audio/SoundComposition.h"

#include "base/Collections.h"

namespace media {

// The first loop is copied to the base before the list is moved; at throws for an empty list.
SoundComposition::SoundComposition(std::vector<platform::Sound> loops, std::string soundName)
    : SoundItem(loops.at(0), std::move(soundName)), _loops(std::move(loops)) {}

std::unique_ptr<platform::SoundChannel> SoundComposition::openChannel(const platform::PlayOptions& options) {
    const auto randomLoop = [loops = _loops] { return *base::ArrayUtil::getRandomItem(loops); };
    platform::PlayOptions chained = options;
    chained.next = randomLoop;
    return platform::AudioDevice::getInstance().play(randomLoop(), chained);
}

} // namespace media
