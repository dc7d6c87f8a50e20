#pragma once

#include "app/startup/VMode.h"
#include "media/audio/MediaAssetManager.h"

#include <span>
#include <string>

namespace services {
class AssetDownload;
}

namespace app {

/// The start-up's heavy work, cut into steps so that the progress bar moves between them. Workers decode pictures
/// and sounds from the moment that their size and their files are known, so the later steps rarely wait.
///
/// The animation atlases are the last steps, one a frame; they are decoded from the first steps on, alongside the
/// menus' atlases. The terrain, which only battles need, is left for after the Start button; a battle that begins
/// before it is in waits for it.
class GpuPreloader {
public:
    explicit GpuPreloader(const services::AssetDownload& download);

    /// Takes at most one step towards the Start button. True while work remains; throws when the game cannot run.
    bool preload();
    /// Takes at most one step of loading the terrain, once `preload` is done. True while work remains; throws
    /// `base::Error` when it cannot be loaded.
    bool preloadBattles();

    /// For the progress bar.
    [[nodiscard]] double progress() const { return _progress; }
    [[nodiscard]] const std::string& status() const { return _status; }

private:
    using Step = bool (GpuPreloader::*)();

    /// Takes `steps[step]`, and moves on when it answers true.
    bool takeStep(std::span<const Step> steps, std::size_t& step);

    // Each step is repeated, once a frame, until it answers true.
    bool probeGpu();
    bool waitForDownload();
    bool startDecoding();
    bool loadTextures();
    bool registerSounds();
    bool readAnimations();
    bool loadAnimations();
    bool loadTerrain();

    void show(double progress, std::string status);

    const services::AssetDownload& _download;
    VMode _probe;
    std::optional<media::MediaAssetManager> _sounds;
    std::size_t _step = 0;
    std::size_t _battleStep = 0;
    double _progress = 0.05;
    std::string _status = "Loading...";
    base::Connections _connections;
};

} // namespace app
