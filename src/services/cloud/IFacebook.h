#pragma once

#include "base/Signal.h"

#include <string>
#include <string_view>

namespace services {

/// The id given while a sign-in is under way.
constexpr std::string_view WAITING_UID = "FBWaiting";

/// A sign-in service that yields the player's id.
class IFacebook {
public:
    virtual ~IFacebook() = default;

    /// The id is known.
    base::Signal<> statusChanged;
    /// The player cancelled the sign-in, or it failed.
    base::Signal<> cancelled;

    virtual void logIn() = 0;
    [[nodiscard]] virtual bool supported() const = 0;
    /// The id when it is known. Otherwise starts signing in, and gives `WAITING_UID`.
    virtual std::string getUserID() = 0;
};

} // namespace services
