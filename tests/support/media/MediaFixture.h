#pragma once

#include "data/AppConfig.h"
#include "data/AssetManager.h"
#include "data/ScreenGeometry.h"
#include "media/Library.h"
#include "media/audio/BroadcastManager.h"
#include "media/audio/MusicManager.h"
#include "media/audio/SoundManager.h"
#include "media/pictures/TexturesAsset.h"
#include "services/Analytics.h"
#include "support/DisplayHarness.h"
#include "support/headless/ProgressServices.h"

namespace support {

struct MediaOptions {
    int pixelWidth = 1280;
    int pixelHeight = 800;
    data::Locale locale = data::Locale::English;
    /// A finger, and the touch variant of the interface.
    bool touch = false;
    platform::AudioOutput audio = platform::AudioOutput::None;
    /// Loading the atlases takes a moment that most tests of the menus can spare.
    bool atlases = true;
    /// The game's own, unless a test brings its files.
    std::filesystem::path package = data::AssetManager::defaultPackageDirectory();
};

/// The display harness with every service that widgets need, on the real package and a new save with slot 0 in use.
/// No sound is registered, and there are no workers: whatever would be decoded in the background is there at once.
///
/// A test that adds services of its own should `stage().clear()` before they end.
class MediaFixture : public ProgressServices, public DisplayHarness {
public:
    explicit MediaFixture(const MediaOptions& options = {});
    ~MediaFixture() { stage().clear(); }

    /// The texts, library symbols and atlas regions that were asked for in vain.
    [[nodiscard]] std::vector<std::string> missingContent() const;
    /// The texts on show that overflow their box, leave the stage or lack a glyph, each with its fault.
    [[nodiscard]] std::vector<std::string> textFaults();

    data::AppConfig config;
    data::ScreenGeometry geometry;
    data::AssetManager assets;
    services::GameAnalyticsDummy analytics;
    media::Library library;
    media::TexturesAsset textures;
    media::MusicManager music;
    media::SoundManager effects;
    media::BroadcastManager radio;
};

} // namespace support
