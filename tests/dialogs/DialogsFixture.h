/*
 * Gives each dialog test an 800 by 500 window, a user whose sign-in never answers by itself, and
 * helpers to open dialogs in the vector tree and read them.
 */
#pragma once

#include "display/text/TextField.h"
#include "services/User.h"
#include "services/http/HttpClient.h"
#include "support/media/MediaFixture.h"

#include <gmock/gmock.h>

namespace dialogs {

/// Dialogs without a battle beneath them.
class DialogsFixture : public testing::Test, protected support::MediaFixture {
protected:
    struct SilentSignIn : services::IFacebook {
        void logIn() override {}
        [[nodiscard]] bool supported() const override { return true; }
        std::string getUserID() override { return std::string(services::WAITING_UID); }
    };

    DialogsFixture() : MediaFixture({.pixelWidth = 800, .pixelHeight = 500}) {}
    // The body runs before the members are destroyed, so the dialogs go while user, http and
    // signIn still exist.
    ~DialogsFixture() override { stage().clear(); }

    template <class Dialog, class... Args>
    Dialog& open(Args&&... args) {
        return vectorTree().add<Dialog>(std::forward<Args>(args)...);
    }

    /// The text of a field, or of all the fields in a container.
    std::string textOf(std::string_view name) {
        // A container's fields are joined without a separator, so "18" and "/20" would read
        // "18/20".
        if (const auto* field = find<display::TextField>(name))
            return field->text();
        std::string text;
        for (const auto* field : get<display::Container>(name).findAll<display::TextField>())
            text += field->text();
        return text;
    }

    bool isOnScreen(const display::Rect& box) {
        return box.x >= 0 && box.y >= 0 && box.right() <= stage().width() && box.bottom() <= stage().height();
    }

    // User is built from the two members above it, so they must stay declared first.
    SilentSignIn signIn;
    services::HttpClient http;
    services::User user{signIn, http};
};

} // namespace dialogs
