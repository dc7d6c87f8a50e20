#include "app/startup/GpuPreloader.h"

#include "base/Error.h"
#include "data/GlobalVars.h"
#include "media/pictures/TexturesAsset.h"
#include "platform/Heap.h"
#include "platform/Window.h"
#include "services/archive/AssetDownload.h"
#include "view/animations/AnimationCache.h"

namespace app {
namespace {

constexpr double PROGRESS_GPU = 0.33;
constexpr double PROGRESS_SOUNDS = 0.56;
constexpr double PROGRESS_TEXTURES = 0.64;
/// For each animation atlas, and once more when they are all in.
constexpr double PROGRESS_PER_ATLAS = 0.072;

} // namespace

GpuPreloader::GpuPreloader(const services::AssetDownload& download)
    : _download(download),
      _probe([](std::string_view profile) { return platform::Window::getInstance().supportsProfile(profile); }) {
    _connections += _probe.trying.connect(
        [this](std::string_view profile) { _status = fmt::format("Initialize GPU ({})", profile); });
}

bool GpuPreloader::preload() {
    static constexpr std::array STEPS = {
        &GpuPreloader::probeGpu,       &GpuPreloader::waitForDownload, &GpuPreloader::startDecoding,
        &GpuPreloader::registerSounds, &GpuPreloader::loadTextures,    &GpuPreloader::readAnimations,
        &GpuPreloader::loadAnimations,
    };
    return takeStep(STEPS, _step);
}

bool GpuPreloader::preloadBattles() {
    static constexpr std::array STEPS = {&GpuPreloader::loadTerrain};
    return takeStep(STEPS, _battleStep);
}

bool GpuPreloader::takeStep(std::span<const Step> steps, std::size_t& step) {
    if (step < steps.size() && std::invoke(steps[step], this))
        ++step;
    return step < steps.size();
}

bool GpuPreloader::probeGpu() {
    if (!_probe.ready())
        return false;
    if (!_probe.profile())
        throw base::Error("Device not supported");
    data::Resolution& resolution = data::GlobalVars::getInstance().resolution;
    if (!_probe.HD_Supported() && resolution == data::Resolution::High)
        resolution = data::Resolution::Standard;
    return true;
}

bool GpuPreloader::waitForDownload() {
    const bool synced = _download.synced();
    if (synced)
        show(PROGRESS_GPU, "Initialize GPU");
    else
        show(_download.progress(), _download.status());
    return synced;
}

bool GpuPreloader::startDecoding() {
    view::AnimationCache::getInstance().init();
    media::TexturesAsset::getInstance().prefetchStartUp();
    // The animation atlases meanwhile, on all workers: each holds a byte a pixel until it goes up.
    view::AnimationCache::getInstance().prefetch();
    _sounds.emplace();
    // While the workers decode, this thread would only wait for them.
    view::AnimationCache::getInstance().reserve();
    _status = "Initializing animation";
    return true;
}

bool GpuPreloader::registerSounds() {
    _status = "Initializing sounds and effects";
    if (!_sounds->ready())
        return false;
    _sounds->registerAll();
    _sounds.reset();
    _progress = PROGRESS_SOUNDS;
    return true;
}

bool GpuPreloader::loadTextures() {
    auto& textures = media::TexturesAsset::getInstance();
    if (!textures.prefetched())
        return false;
    textures.onRendererInited();
    show(PROGRESS_TEXTURES, "Loading resources");
    return true;
}

bool GpuPreloader::readAnimations() {
    return view::AnimationCache::getInstance().described();
}

/// One atlas a frame, and a last call that finds none left.
bool GpuPreloader::loadAnimations() {
    auto& animations = view::AnimationCache::getInstance();
    if (!animations.ready())
        return false;
    const std::optional<std::string_view> next = animations.next();
    const bool loaded = animations.loadNext();
    _progress += PROGRESS_PER_ATLAS;
    if (next)
        _status = fmt::format("Loading {}", *next);
    // The textures came from the heap's huge pages. From here on each large picture takes memory of its own, which
    // goes back to the system once it is freed.
    if (!loaded)
        platform::heap::endLoading();
    return !loaded;
}

bool GpuPreloader::loadTerrain() {
    auto& textures = media::TexturesAsset::getInstance();
    // A battle that began sooner has loaded its own.
    if (textures.currentSetting())
        return true;
    textures.prefetchSetting(media::Atlas::SettingA);
    if (!textures.prefetched())
        return false;
    textures.loadSetting(media::Atlas::SettingA);
    return true;
}

void GpuPreloader::show(double progress, std::string status) {
    _progress = progress;
    _status = std::move(status);
}

} // namespace app
