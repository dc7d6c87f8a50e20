#pragma once

#include "base/Files.h"
#include "support/media/MediaFixture.h"

#include <gtest/gtest.h>

namespace media {

/// A steady tone of roughly this length. The file holds one second of it and has no header, so copies can be joined.
inline base::Bytes toneFile(int seconds = 1) {
    const base::Bytes second = base::readFile(SOURCE_DIR "/tests/media/tone.mp3").value();
    base::Bytes file;
    for (int copy = 0; copy < seconds; ++copy)
        file.insert(file.end(), second.begin(), second.end());
    return file;
}

/// Listens to what the players really put out.
class AudioFixture : public testing::Test, public support::MediaFixture {
protected:
    AudioFixture() : MediaFixture({.audio = platform::AudioOutput::Loopback, .atlases = false}) {
        effects.setAllowSFX(true);
        radio.setAllowBroadcast(true);
    }

    struct Peaks {
        double left = 0;
        double right = 0;
    };

    /// Over the next fifth of a second, after the mixer has settled. The few loudest samples are left out, since the
    /// tone overshoots where its copies join.
    Peaks peaks() {
        step(2);
        const std::vector<float> samples = recordSound(0.2);
        const auto peakOf = [&](std::size_t channel) {
            std::vector<double> sizes;
            for (std::size_t index = channel; index < samples.size(); index += 2)
                sizes.push_back(std::abs(samples[index]));
            std::ranges::sort(sizes);
            return sizes.at(sizes.size() * 97 / 100);
        };
        return {peakOf(0), peakOf(1)};
    }

    double level() { return peaks().left; }
    bool silent() { return level() < 0.001; }
};

} // namespace media
