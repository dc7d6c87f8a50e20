#pragma once

#include "screens/slots/ButtonUDRemote.h"

#include <map>

namespace screens {

/// Takes a press on a cloud button through consent and sign-in to the transfer, one button at a time. Dropping it
/// drops the answers still to come, so a late download never lands on a slot that is by then being played.
class CloudTransfers {
public:
    /// The permission dialog opens in `dialogHost`.
    void request(ButtonUDRemote& button, display::Container& dialogHost);

    /// Both carry the slot's number.
    base::Signal<int> downloaded;
    base::Signal<int> failed;

private:
    void askPermission(display::Container& dialogHost);
    void awaitSignIn();
    void endSignIn();
    void post();
    void download(int slot);
    void upload(int slot);
    void release();

    /// The button whose request is under way.
    display::Ref<ButtonUDRemote> _pushedButton;
    display::Ref<display::DisplayObject> _dialog;
    base::Connections _signIn;
    base::Connection _download;
    /// By slot. An upload frees its button at once, so several may be under way.
    std::map<int, base::Connection> _uploads;
};

} // namespace screens
