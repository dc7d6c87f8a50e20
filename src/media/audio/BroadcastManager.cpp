/*
 * Speaks one line at a time: playBroadcast checks whether a code may be heard and then speaks it,
 * queues it or drops it. When a line ends, its soundComplete runs playBroadcastStack, which sends
 * the oldest waiting request through the same checks again.
 */
#include "media/audio/BroadcastManager.h"

#include "platform/Scheduler.h"

namespace media {

void BroadcastManager::playBroadcast(std::string_view code, double volume, double pan, BroadcastMode mode) {
    if (!_allowBroadcast || code.empty() || _silenced.contains(code))
        return;
    Request request{std::string(code), {volume, pan}};
    if (!speaking())
        speak(request);
    else if (mode == BroadcastMode::Stack)
        _queue.push_back(std::move(request));
}

void BroadcastManager::stopBroadcast() {
    _line.reset();
    _queue.clear();
}

std::string_view BroadcastManager::currentCode() const {
    return speaking() ? _line->soundName() : std::string_view();
}

void BroadcastManager::speak(const Request& request) {
    const auto [sound, index] = _recordings.pick(request.code);
    if (!sound)
        return;
    const double now = platform::Scheduler::getInstance().now();
    // The first start of a variant is entered here and let through by isFirst, as its difference
    // of 0 would otherwise hold it back. One that started at 10 s is held back up to and including
    // 130 s.
    const auto [lastStart, isFirst] = _lastStarts.try_emplace({request.code, index}, now);
    if (!isFirst && now - lastStart->second <= HOLD_BACK_SECONDS)
        return;
    lastStart->second = now;

    _line = std::make_unique<SoundItem>(*sound, request.code);
    _line->setSoundTransform(request.transform);
    _line->soundComplete.connect([this] { playBroadcastStack(); }).release();
    _line->play();
}

void BroadcastManager::playBroadcastStack() {
    if (_queue.empty())
        return;
    const Request request = std::move(_queue.front());
    _queue.pop_front();
    playBroadcast(request.code, request.transform.volume, request.transform.pan);
}

} // namespace media
