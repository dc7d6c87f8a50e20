/*
 * Plays the slot selection panel through clicks, with a loopback server as the cloud and a sign-in
 * that the test completes or cancels by hand. The constructor leaves two wins in slot 0 and no
 * slot in use. Transfers move on only while a test polls the HTTP client, so each test decides
 * whether an answer arrives before or after its next click. Results are read from what the frames
 * show and from the stored progress.
 */
#include "screens/slots/SaveSelectPanel.h"

#include "screens/MenuFixture.h"
#include "services/User.h"
#include "services/http/HttpClient.h"
#include "support/headless/LoopbackServer.h"

namespace screens {
namespace {

/// A sign-in whose outcome the test decides.
struct ManualSignIn : services::IFacebook {
    void logIn() override {}
    [[nodiscard]] bool supported() const override { return available; }
    std::string getUserID() override { return id; }

    void succeed() {
        // The id is set before the signal, so a listener that asks for it while handling the
        // signal already gets the player.
        id = "player";
        statusChanged.emit();
    }

    bool available = true;
    std::string id{services::WAITING_UID};
};

class SaveSelectPanelTest : public testing::Test, public MenuFixture {
protected:
    SaveSelectPanelTest() {
        winUpTo(2);
        // The wins are stored while their slot is still in use; the next line then leaves the
        // state without a slot, as before a choice.
        state.store();
        state.useSlot(progress::GameState::NO_SLOT);
        useStorage("/store/");
    }
    // The body runs before any member is destroyed, so the panel leaves the stage while user, http
    // and server still exist.
    ~SaveSelectPanelTest() override { stage().clear(); }

    void useStorage(const std::string& path) {
        config.cloudUrlPost = server.url(path);
        config.cloudUrlGet = server.url(path + "vorn2/");
    }

    void openPanel() { menu.add<SaveSelectPanel>().setPosition(276, 220); }

    void signInFrom(std::string_view button) {
        openPanel();
        click(button);
        click("btnFB");
        signIn.succeed();
    }

    void finishTransfers() {
        while (http.isBusy())
            http.poll();
    }

    std::string summaryOf(const std::string& frame) {
        return get<display::Container>(frame).findAll<display::TextField>().back()->text();
    }

    // Call it right after a transfer has ended. Five frames in, a shaking frame has passed x = 30,
    // and 40 frames later it rests at 24 again. A frame that never moved fails the first check.
    bool shakes(std::string_view frame) {
        step(5);
        const bool swung = get(frame).x() > 30;
        step(40);
        return swung && get(frame).x() == 24;
    }

    support::LoopbackServer server;
    ManualSignIn signIn;
    services::HttpClient http;
    services::User user{signIn, http};
};

TEST_F(SaveSelectPanelTest, ShowsEachSlotAndPutsTheChosenOneInUse) {
    signIn.available = false;
    openPanel();
    EXPECT_EQ(summaryOf("slotframe0"), "Level 3");
    EXPECT_EQ(summaryOf("slotframe1"), "New Game");
    // A new slot has nothing to clear, and without a supported sign-in neither cloud button
    // appears.
    EXPECT_FALSE(shows("slotclearbtn1") || shows("uplbtn0") || shows("dlbtn1"));
    click("Close");
    EXPECT_FALSE(shows("saveselect") || state.readyToMapSelect());

    winUpTo(16);
    openPanel();
    EXPECT_EQ(summaryOf("slotframe0"), "Complete");
    click("slotframe0");
    // 16 levels with 3 stars each make 48.
    EXPECT_EQ(state.gettotalStars(), 48);
}

TEST_F(SaveSelectPanelTest, ClearsASlotOnlyWhenConfirmed) {
    openPanel();
    click("slotclearbtn0");
    click("closeclear");
    EXPECT_EQ(summaryOf("slotframe0"), "Level 3");
    click("slotclearbtn0");
    click("confirmbtn");
    EXPECT_EQ(summaryOf("slotframe0"), "New Game");
}

TEST_F(SaveSelectPanelTest, RestoresAClearedSlotFromItsCloudCopy) {
    // A copy by value, which the clearing below cannot change.
    const progress::SlotData before = save.getslotInfo(0);
    signInFrom("uplbtn0");
    finishTransfers();
    EXPECT_FALSE(shakes("slotframe0"));
    click("slotclearbtn0");
    click("confirmbtn");
    click("dlbtn0");
    finishTransfers();
    EXPECT_EQ(summaryOf("slotframe0"), "Level 3");
    EXPECT_EQ(save.getslotInfo(0), before);
}

TEST_F(SaveSelectPanelTest, FailedTransfersShakeTheirSlotAndCanBeTriedAgain) {
    useStorage("/error/");
    signInFrom("uplbtn0");
    finishTransfers();
    EXPECT_TRUE(shakes("slotframe0"));
    // The faded button stays faded, and still answers where it stands.
    for (int attempt = 0; attempt < 2; ++attempt) {
        click(get("dlbtn1").stageBounds().center());
        finishTransfers();
        EXPECT_TRUE(shakes("slotframe1"));
        // Lets a second pass, so that a fade back to visible would have had time to show.
        advance(1);
        EXPECT_EQ(get("dlbtn1").alpha(), 0);
    }
    EXPECT_TRUE(save.getslotInfo(1).newgame);
}

TEST_F(SaveSelectPanelTest, ADownloadThatArrivesAfterThePanelHasClosedIsDropped) {
    signInFrom("uplbtn0");
    finishTransfers();
    click("slotclearbtn0");
    click("confirmbtn");
    click("dlbtn0");
    // Nothing has been polled since the download was asked for, so the panel closes with its
    // answer outstanding. If that answer were still applied, the wins of slot 0 would bring back
    // their stars.
    click("slotframe0");
    finishTransfers();
    EXPECT_EQ(state.gettotalStars(), 0);
}

TEST_F(SaveSelectPanelTest, AFailedSignInLeavesNeitherDialogNorSpinner) {
    openPanel();
    click("dlbtn1");
    click("btnFB");
    signIn.cancelled.emit();
    EXPECT_FALSE(shows("wndAllowFB") || shows("loading"));
    click("dlbtn1");
    signIn.cancelled.emit();
    EXPECT_FALSE(shows("loading"));
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

} // namespace
} // namespace screens
