/*
 * Follows the campaign pop-up from request to screen while its pictures load from a local picture
 * server. Most cases build a campaign, queue it and step frames until the pop-up either becomes
 * visible or closes unseen, then check the pictures, the button label, the requests made and the
 * idle notice. The last cases hand over a texture that is already decoded, first through the
 * dialog and then straight to the SetImage routine. The dialog manager's loading flag ties them
 * together: the pop-up counts as hidden for as long as it is set.
 */
#include "core/dialogs/info_dialog.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/campaigns/campaigns_manager.h"
#include "core/dialogs/dialog_manager.h"
#include "tests/core/pictures/pictures_fixture.h"

namespace Quimbel {
namespace {

const std::string Path = std::string(Testing::DialogRoot) + "/InfoDialog";

// The campaign pop-up over the picture server: "/button.png" is 150x48 pixels and "/banner.png"
// 384x216, both a little slow, so that each step of the loading can be seen.
class InfoDialogJourney : public Testing::PicturesJourney {
protected:
    InfoDialogJourney() {
        server.Route("/button.png", {200, Testing::PngBytes(150, 48), "image/png", 0.15});
        server.Route("/banner.png", {200, Testing::PngBytes(384, 216), "image/png", 0.15});
        auto& bus = EventsManager::Instance();
        bus.Subscribe<bool>("SoundManager/PlayGenericClick", [this](bool) { ++clicks; });
        // This counter grows over the whole test, so a case that closes a pop-up compares it with
        // the value from before that case.
        bus.Subscribe<bool>(NotificationNames::NoDialogQueuedOrShowing, [this](bool) { ++idle; });
    }

    // An address given as nullopt means the campaign has no such picture at all, unlike an address
    // that fails to load. ImageTexture is left unset here, and the test that needs it fills it in.
    static Api::CampaignData Campaign(std::optional<std::string> background,
                                      std::optional<std::string> button) {
        Api::CampaignData campaign;
        campaign.Type = Api::CampaignType::Info;
        campaign.AssetLocationUrl = std::move(background);
        campaign.AssetBtnLocationUrl = std::move(button);
        return campaign;
    }
    // Null when no dialog is current or when the current one is of another type. It is looked up
    // afresh on each call, because a pointer kept across frames would dangle once the pop-up
    // closes.
    static InfoDialog* Dialog() {
        return dynamic_cast<InfoDialog*>(DialogManager::Instance().CurrentDialog());
    }
    // Out from behind the spinner, under a dark tint.
    static bool Visible() {
        const DialogManager& manager = DialogManager::Instance();
        // The tint has to reach exactly 1, so a pop-up whose tint is still fading in does not
        // count as visible yet.
        return Dialog() && !manager.IsShowingLoading && manager.Tint->Alpha == 1;
    }

    // What Watch saw by the time it stopped. EverVisible and Closed both start false, and at least
    // one of them is true when the wait ends normally.
    struct Outcome {
        bool EverVisible = false;
        bool VisibleBeforeBackground = false;
        bool Closed = false;
    };
    // Queues the campaign and steps until its pop-up shows or closes.
    Outcome Watch(Api::CampaignData campaign) {
        MakeDialog<InfoDialogData>(std::move(campaign), DialogViewType::Info)->Show();
        Outcome outcome;
        // The condition also does the recording. It ends the wait on the first visible frame, so
        // VisibleBeforeBackground describes exactly that frame and not a later one in which the
        // picture may have arrived.
        Until("the pop-up to show or close", [&] {
            if (Visible()) {
                outcome.EverVisible = true;
                const Image* background = Dialog()->bgImage.Get();
                // A missing image counts as not loaded, and so does any picture that is not the
                // served 384x216, such as the one from the template.
                outcome.VisibleBeforeBackground =
                    !background || background->Picture->NativeSize() != glm::vec2(384, 216);
            }
            // Both halves are needed. Before the pop-up opens there is no current dialog but the
            // request is still queued, and while it is open the queue is already empty.
            outcome.Closed = DialogManager::Instance().Queued() == 0 && !Dialog();
            return outcome.EverVisible || outcome.Closed;
        });
        return outcome;
    }
    // A picture of the given size, as a downloaded texture.
    static TextureRef Texture(int width, int height) {
        const std::string png = Testing::PngBytes(width, height);
        // The bytes passed in are a view into the local string, which must stay alive until Decode
        // returns.
        return Engine::Current().GetGraphics().Decode(
            {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, Making::Now);
    }

    int clicks = 0;
    int idle = 0;
};

TEST_F(InfoDialogJourney, BothPicturesShowOnlyOnceTheBackgroundIsInWithTheButtonLabelHidden) {
    // Both routes answer after 0.15 seconds, so there are frames in which the pop-up exists
    // without its background. A pop-up shown too early would be caught in one of them.
    const Outcome outcome = Watch(Campaign(Url("/banner.png"), Url("/button.png")));
    ASSERT_TRUE(outcome.EverVisible);
    EXPECT_FALSE(outcome.VisibleBeforeBackground) << "hidden behind the spinner until the background is in";
    InfoDialog& dialog = *Dialog();
    EXPECT_EQ(dialog.bgImage->Picture->NativeSize(), glm::vec2(384, 216));
    EXPECT_EQ(dialog.buttonImage->Picture->NativeSize(), glm::vec2(150, 48));
    EXPECT_FALSE(journey->Shows(Path + "/Container/Button/Label"));
    // The button's picture first, then the background.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Target, "/button.png");
    EXPECT_EQ(requests[1].Target, "/banner.png");

    // Both ways out play the click and close.
    for (const char* way : {"Container/Button", "Container/Frame/Close"}) {
        // The first way out closed the pop-up, so the second needs a new one. Its pictures have
        // the same addresses as before.
        if (way != std::string("Container/Button")) Watch(Campaign(Url("/banner.png"), Url("/button.png")));
        journey->Wait(0.7f);
        journey->Tap(Path + "/" + way);
        journey->Step();
        EXPECT_FALSE(journey->Find(Path)) << way;
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(server.Hits("/banner.png"), 1) << "the second time from the loader's cache";
}

TEST_F(InfoDialogJourney, AFailedButtonPictureKeepsTheLabelAndAFailedBackgroundClosesUnseen) {
    struct Case {
        const char* Name;
        std::optional<std::string> Background, Button;
        // Whether the pop-up is expected to become visible. Across the cases this depends on the
        // background alone: a button picture that fails or is absent does not stop it.
        bool Shows;
    };
    const Case cases[] = {
        {"button missing", "/banner.png", "/missing.png", true},
        {"no button picture", "/banner.png", std::nullopt, true},
        {"background an error page", "/broken.png", "/button.png", false},
        {"background missing", "/missing.png", std::nullopt, false},
        {"no background at all", std::nullopt, "/button.png", false},
    };
    const auto url = [&](const std::optional<std::string>& path) {
        return path ? std::optional(Url(*path)) : std::nullopt;
    };
    for (const Case& each : cases) {
        const int idleBefore = idle;
        const Outcome outcome = Watch(Campaign(url(each.Background), url(each.Button)));
        EXPECT_EQ(outcome.EverVisible, each.Shows) << each.Name;
        if (each.Shows) {
            EXPECT_TRUE(journey->Shows(Path + "/Container/Button/Label")) << each.Name;
            // A downloaded picture would carry its own bytes. None here means the failed or absent
            // download did not replace what the template had.
            EXPECT_FALSE(Dialog()->buttonImage->Picture->Bytes)
                << each.Name << ": the template's picture stays";
            // The visible pop-up is closed by hand so that the next case starts with no dialog up.
            // The other branch needs no such step, since its pop-up has closed itself.
            DialogManager::Instance().DismissCurretDialog();
        } else {
            EXPECT_TRUE(outcome.Closed) << each.Name;
            // Exactly one more notice: none would mean the queue was never released, and two would
            // mean the close was handled twice.
            EXPECT_EQ(idle, idleBefore + 1) << each.Name << ": the queue is free again";
        }
        journey->Step();
    }
}

TEST_F(InfoDialogJourney, ACampaignWithoutAnyPictureClosesInTheFrameItArrives) {
    // With no address to load there is nothing to wait for, so a single step has to cover opening,
    // giving up and closing.
    MakeDialog<InfoDialogData>(Campaign(std::nullopt, std::nullopt), DialogViewType::Info)->Show();
    journey->Step();
    EXPECT_FALSE(journey->Find(Path));
    EXPECT_FALSE(DialogManager::Instance().IsShowingDialog());
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading) << "the back key is not left blocked";
    EXPECT_EQ(idle, 1);
}

TEST_F(InfoDialogJourney, ADownloadedTextureIsPutOnTheBackgroundAFrameLater) {
    // 300x150 differs from the 384x216 that the server has for the same campaign, and the campaign
    // carries both a texture and an address, so the test shows which one is used.
    const TextureRef texture = Texture(300, 150);
    Api::CampaignData campaign = Campaign(Url("/banner.png"), std::nullopt);
    campaign.ImageTexture = texture;
    MakeDialog<InfoDialogData>(std::move(campaign), DialogViewType::Info)->Show();
    journey->Step();
    ASSERT_TRUE(Dialog());
    EXPECT_FALSE(Visible());
    // After one step the dialog exists but still has its old picture and stays behind the spinner.
    // The texture goes on in the second step.
    EXPECT_NE(Dialog()->bgImage->Picture->Texture, texture);
    journey->Step();
    EXPECT_EQ(Dialog()->bgImage->Picture->Texture, texture);
    journey->WaitUntil(
        "the dialog shown", [&] { return Visible(); }, 1);
    EXPECT_EQ(server.Hits("/banner.png"), 0) << "the texture is used instead of the address";
}

TEST_F(InfoDialogJourney, SetImageScalesToThePlaceholderAndSkipsAnImageThatIsGone) {
    DialogManager& manager = DialogManager::Instance();
    Image& target = Placeholder("Target", {50, 50});
    // The loading flag is raised by hand, because no dialog is open here. Otherwise the check that
    // SetImage clears it would pass without the routine doing anything.
    manager.ShowLoading();
    target.StartRoutine(CampaignsManager::SetImage(Texture(200, 100), target));
    journey->Step();
    // 200/50 is 4 and 100/50 is 2. The larger ratio gives 400 pixels per unit, so the 200x100
    // picture becomes 0.5 by 0.25 units, in proportion.
    EXPECT_FLOAT_EQ(target.Picture->PixelsPerUnit, 400) << "100 x the larger of 200/50 and 100/50";
    EXPECT_FALSE(manager.IsShowingLoading);

    // The routine runs on a component of its own; its image goes before the frame is over.
    Image& gone = Placeholder("Gone", {50, 50});
    Image& runner = Placeholder("Runner", {50, 50});
    manager.ShowLoading();
    runner.StartRoutine(CampaignsManager::SetImage(Texture(20, 20), gone));
    gone.GetObject().Destroy();
    journey->Step(2);
    // A routine that simply stopped on finding its image destroyed would leave the flag set, and a
    // dialog waiting on it would stay behind the spinner.
    EXPECT_FALSE(manager.IsShowingLoading) << "the dialog is reported ready all the same";
}

}  // namespace
}  // namespace Quimbel
