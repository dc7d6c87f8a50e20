#pragma once

#include "services/cloud/IFacebook.h"

namespace services {

/// Stands in for a sign-in service: it answers, a frame later, with the user id of the deployment settings, and is
/// unsupported without one.
class ConfiguredSignIn final : public IFacebook {
public:
    explicit ConfiguredSignIn(std::string userId) : _userId(std::move(userId)) {}

    void logIn() override { _signingIn = true; }
    [[nodiscard]] bool supported() const override { return !_userId.empty(); }
    std::string getUserID() override;

    /// Call between frames.
    void poll();

private:
    std::string _userId;
    bool _signingIn = false;
    bool _signedIn = false;
};

} // namespace services
