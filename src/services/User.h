#pragma once

#include "base/Service.h"
#include "services/cloud/IFacebook.h"

#include <functional>
#include <optional>

namespace progress {
struct SlotData;
}

namespace services {

class HttpClient;

/// The player as the cloud storage knows them: consent, sign-in, and the copies of save slots.
///
/// A transfer answers exactly once, on a later frame, unless its connection has been dropped by then.
class User : public base::Service<User> {
public:
    static constexpr std::string_view DEFAULT_UID = "testUser";

    /// With `debug` the id is always `DEFAULT_UID`.
    User(IFacebook& facebook, HttpClient& http, bool debug = false);

    /// The id has become known.
    base::Signal<> fbStatusChanged;
    /// The sign-in was cancelled or has failed.
    base::Signal<> fbCancelled;

    /// The player's consent to sign in, for this run.
    bool allowAuth = false;

    [[nodiscard]] bool syncEnabled() const { return _facebook.supported(); }

    /// Empty without support or consent. `WAITING_UID` while it is unknown, in which case asking starts the sign-in.
    std::string getID();

    /// Answers with the slot's cloud copy, checked and completed, or with nothing. It changes no slot itself.
    [[nodiscard]] base::Connection
    downloadProgress(int slot, std::function<void(const std::optional<progress::SlotData>&)> finished);
    /// Answers whether the storage took the copy. The upload goes on even when the connection is dropped.
    [[nodiscard]] base::Connection uploadProgress(int slot, std::function<void(bool)> finished);

    /// The game keeps no score boards, so this does nothing.
    void submitScore(int /*score*/, std::string_view /*mode*/) {}

private:
    /// Nothing while the player's id is unknown.
    std::optional<std::string> getToken(int slot);

    IFacebook& _facebook;
    HttpClient& _http;
    bool _debug;
    base::Connections _connections;
};

} // namespace services
