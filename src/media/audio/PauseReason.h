#pragma once

namespace media {

/// Why sound is held. It goes on only when every reason has ended, so that a window coming back into focus does not
/// wake a paused battle.
enum class PauseReason { Battle, Focus };

} // namespace media
