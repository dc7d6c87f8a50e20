/*
 * Hands out a preset user id after a sign-in in two steps: getUserID() starts it and returns a
 * waiting id, poll() settles it and emits the outcome.
 */
#include "services/cloud/ConfiguredSignIn.h"

namespace services {

std::string ConfiguredSignIn::getUserID() {
    if (_signedIn)
        return _userId;
    logIn();
    return std::string(WAITING_UID);
}

void ConfiguredSignIn::poll() {
    // Reads and clears the flag at once, so one sign-in emits one signal however often poll()
    // runs.
    if (!std::exchange(_signingIn, false))
        return;
    _signedIn = supported() && _userId != WAITING_UID;
    (_signedIn ? statusChanged : cancelled).emit();
}

} // namespace services
