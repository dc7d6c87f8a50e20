#pragma once

#include "base/Service.h"
#include "media/audio/Recordings.h"
#include "media/audio/SoundItem.h"

#include <deque>

namespace media {

/// What becomes of a request while a line is being spoken.
enum class BroadcastMode {
    Default, ///< It is dropped.
    Stack,   ///< It waits its turn.
};

/// The radio chatter of a battle: one line at a time, and no recording twice within two minutes.
class BroadcastManager : public base::Service<BroadcastManager> {
public:
    static constexpr double DEFAULT_VOLUME = 0.25;
    static constexpr double HOLD_BACK_SECONDS = 120;

    void setBroadcast(const std::string& code, platform::Sound sound) { _recordings.add(code, std::move(sound)); }
    [[nodiscard]] const Recordings& recordings() const { return _recordings; }

    void playBroadcast(std::string_view code, double volume = DEFAULT_VOLUME, double pan = 0,
                       BroadcastMode mode = BroadcastMode::Default);
    /// Cuts the line off and forgets those that wait.
    void stopBroadcast();
    /// The code of the line being spoken, or nothing.
    [[nodiscard]] std::string_view currentCode() const;

    void setAllowBroadcast(bool allow) { _allowBroadcast = allow; }
    void disallowBroadcastByCode(std::string code) { _silenced.insert(std::move(code)); }
    void allowAllBroadcastCodes() { _silenced.clear(); }

private:
    struct Request {
        std::string code;
        SoundTransform transform;
    };

    [[nodiscard]] bool speaking() const { return _line && _line->active(); }
    void speak(const Request& request);
    void playBroadcastStack();

    Recordings _recordings;
    std::unique_ptr<SoundItem> _line;
    std::deque<Request> _queue;
    /// By code and variant, in seconds of the application's clock.
    std::map<std::pair<std::string, int>, double> _lastStarts;
    std::set<std::string, std::less<>> _silenced;
    bool _allowBroadcast = false;
};

} // namespace media
