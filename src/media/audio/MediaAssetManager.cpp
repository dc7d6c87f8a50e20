/*
 * Turns file names and library symbols into sounds for the three players, in two steps. The
 * constructor queues a worker job for each recording it finds, and load stores the job's future in
 * _pending with a function that will hand the sound on. Once ready returns true, registerAll can
 * run these functions without waiting. They run on the caller's thread and in the order of
 * loading, whichever worker finishes first, so the variants of a radio code keep the order of
 * their numbers.
 */
#include "media/audio/MediaAssetManager.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/WorkerPool.h"
#include "data/AssetManager.h"
#include "data/Text.h"
#include "media/Library.h"
#include "media/audio/BroadcastManager.h"
#include "media/audio/MusicManager.h"
#include "media/audio/SoundComposition.h"
#include "media/audio/SoundManager.h"

#include <algorithm>

namespace media {
namespace {

using platform::Sound;

// Each name is the effect's name as well as the end of its library symbol: "click" is read from
// sound_ui_click.
constexpr const char* INTERFACE_SOUNDS[] = {"click", "rollover", "scroll"};

// clang-format off
constexpr const char* BROADCAST_CODES[] = {
    "convoy", "wave", "request_flyby", "fire_from_buildings", "control_alert", "select", "deploy", "death", "retreat",
    "kill_common", "kill_truck", "kill_vehicle", "kill_infantry", "kill_by_artillery", "kill_by_rocket",
    "spot_common", "spot_rpg", "spot_sniper", "spot_infantry", "spot_jeep", "spot_jeepbs", "spot_tank",
    "bomber_select", "bomber_attack", "bomber_kill", "bomber_kill_infantry", "bomber_kill_vehicle",
    "helicopter_select", "helicopter_attack", "helicopter_kill", "helicopter_kill_infantry", "helicopter_kill_vehicle",
    "mark_rpk", "mark_ak47", "mark_infantry", "mark_vehicle",
};
// clang-format on

constexpr int BROADCAST_NUMBER_DIGITS = 2;
constexpr int BATTLE_TRACKS = 5;
constexpr std::string_view EFFECTS_FOLDER = "assets/sound/sfx";

// With a single loop the composition can only follow it with itself, so the track repeats until it
// is stopped.
std::unique_ptr<SoundItem> composition(Sound loop, const std::string& name) {
    return std::make_unique<SoundComposition>(std::vector{std::move(loop)}, name);
}

} // namespace

MediaAssetManager::MediaAssetManager() {
    for (const std::string name : INTERFACE_SOUNDS)
        if (const auto file = Library::getInstance().getSound("sound_ui_" + name))
            loadEffect(*file, name);
    for (const char* code : BROADCAST_CODES)
        autoSetBroadcasts(code);
    loadTracks();

    const auto& assets = data::AssetManager::getInstance();
    if (assets.locate(EFFECTS_FOLDER))
        for (const std::filesystem::path& file : assets.readDir(EFFECTS_FOLDER))
            loadEffect(file, effectName(file));
}

// Also true when nothing is pending, as after registerAll.
bool MediaAssetManager::ready() const {
    return std::ranges::all_of(_pending, [](const Pending& pending) { return base::isReady(pending.sound); });
}

void MediaAssetManager::registerAll() {
    // The list is emptied before the first get, so a second call registers nothing. get waits for
    // the worker and throws again what it threw; the recordings after that one are then not
    // registered.
    for (Pending& pending : std::exchange(_pending, {}))
        pending.registration(pending.sound.get());
}

std::string MediaAssetManager::effectName(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    // In "m16-multiple-2" the last character that is no digit is the hyphen at index 12, so the
    // first 12 characters remain. "m16" ends in digits too, but the search stops at its "m" and it
    // stays whole, as does a name made of digits alone, where nothing is found.
    const std::size_t hyphen = name.find_last_not_of("0123456789");
    const bool isNumbered = hyphen != std::string::npos && name[hyphen] == '-' && hyphen + 1 < name.size();
    return isNumbered ? name.substr(0, hyphen) : name;
}

void MediaAssetManager::load(const std::filesystem::path& file, Sound::Kind kind, Registration registration) {
    // The job may run after load has returned, so it holds its own copies of the path and the
    // kind.
    const auto read = [file, kind] {
        auto bytes = base::readFile(file);
        if (!bytes)
            throw base::Error("{} cannot be read", file.string());
        // A stream reads its file again as it plays, so that the recordings of music and radio do not wait in memory.
        // Reading it here as well still ends a start-up whose files are damaged.
        if (kind == Sound::Kind::Stream)
            return Sound(file);
        Sound sound(std::move(*bytes), kind);
        // Decoding here leaves that work to the worker instead of the thread that registers or
        // plays the effect.
        sound.decode();
        return sound;
    };
    _pending.push_back({base::WorkerPool::run(read), std::move(registration)});
}

void MediaAssetManager::loadEffect(const std::filesystem::path& file, std::string name) {
    load(file, Sound::Kind::Effect,
         [name = std::move(name)](Sound sound) { SoundManager::getInstance().setSound(name, std::move(sound)); });
}

void MediaAssetManager::loadMusic(std::string_view name, Registration registration) {
    const std::string key = fmt::format("assets/sound/music/{}.mp3", name);
    if (const auto file = data::AssetManager::getInstance().locate(key))
        load(*file, Sound::Kind::Stream, std::move(registration));
    else
        base::log::warning("{} is missing", key);
}

void MediaAssetManager::autoSetBroadcasts(const std::string& code) {
    Library& library = Library::getInstance();
    // Numbers run from 01 without gaps: with wave_01, wave_02 and wave_04 the search ends at 03
    // and the fourth is not loaded.
    for (int number = 1;; ++number) {
        const std::string symbol = code + "_" + data::Text::zeroPad(number, BROADCAST_NUMBER_DIGITS);
        const auto file = library.hasResource(symbol) ? library.getSound(symbol) : std::nullopt;
        if (!file)
            return;
        // Streamed: only one line is spoken at a time, and decoded they would outweigh all the effects.
        load(*file, Sound::Kind::Stream,
             [code](Sound sound) { BroadcastManager::getInstance().setBroadcast(code, std::move(sound)); });
    }
}

void MediaAssetManager::loadTracks() {
    using enum MusicMode;
    const auto loadPlain = [this](const std::string& name, const std::vector<MusicMode>& modes) {
        loadMusic(name, [name, modes](Sound sound) {
            MusicManager::getInstance().setTrack(std::make_unique<SoundItem>(std::move(sound), name), modes);
        });
    };
    // No track follows itself, so the title music is entered twice in order to repeat.
    loadPlain("menu/title", {Main});
    loadPlain("menu/title", {Main, Menu});
    loadPlain("menu/prepare", {Menu, Prepare});
    // A lone track plays once and is followed by silence, while the two for Win take turns.
    loadPlain("menu/defeat", {Lose});
    loadPlain("menu/victory-1", {Win});
    loadPlain("menu/victory-2", {Win});

    for (int number = 1; number <= BATTLE_TRACKS; ++number) {
        const std::string name = fmt::format("game/battle-{}", number);
        loadMusic(name, [name](Sound loop) {
            MusicManager::getInstance().setTrack(composition(std::move(loop), name), {Game});
        });
    }
    loadMusic("menu/popup", [](Sound loop) {
        MusicManager::getInstance().setPopupSound(composition(std::move(loop), "menu/popup"));
    });
}

} // namespace media
