#pragma once

#include "app/startup/VMode.h"
#include "media/audio/MediaAssetManager.h"

#include <string>

namespace services {
class AssetDownload;
}

namespace app {

/// The start-up's heavy work, cut into steps so that the progress bar moves between them. Workers decode pictures
/// and sounds from the moment that their size and their files are known, so the later steps rarely wait.
class GpuPreloader {
public:
    explicit GpuPreloader(const services::AssetDownload& download);

    /// Takes at most one step. True while work remains; throws when the game cannot run.
    bool preload();

    /// For the progress bar.
    [[nodiscard]] double progress() const { return _progress; }
    [[nodiscard]] const std::string& status() const { return _status; }

private:
    // Each step is repeated, once a frame, until it answers true.
    bool probeGpu();
    bool waitForDownload();
    bool startDecoding();
    bool loadTextures();
    bool registerSounds();
    bool loadAnimations();

    void show(double progress, std::string status);

    const services::AssetDownload& _download;
    VMode _probe;
    std::optional<media::MediaAssetManager> _sounds;
    std::size_t _step = 0;
    double _progress = 0.05;
    std::string _status = "Loading...";
    base::Connections _connections;
};

} // namespace app
