/*
 * Checks how the game shares a room and takes invitations: the exact text sent to friends, the
 * panel shown when an invitation arrives, and the code and variant kept from a link. Most tests
 * call the sharing object directly on a bare device, with a manager added to a node and no server.
 * The last one needs a real sign-in, so it runs on the simulated phone of the online fixture,
 * where the picture arrives through an event after the sign-in.
 */
#include "engine/node.h"
#include "game/online/online_sharing.h"
#include "game/online/online_test.h"
#include "sdk/install.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

// The members are initialized in the order written: the services, then the manager that looks for
// them, then the sharing object that refers to the manager.
class Sharing : public DeviceTest {
 protected:
  // First, so that the manager finds the services that it starts with.
  bool installed = (sdk::Install(device, {}), true);
  MultiplayerManager& online = NewNode("MultiplayerManager").Add<MultiplayerManager>();
  OnlineSharing sharing{online};
};

TEST_F(Sharing, TheInvitationSaysExactlyThis) {
  // The link in the text is built on this setting, so the test fixes it to get a known result.
  game_settings->store_host = "https://store.test";
  EXPECT_EQ(MultiplayerManager::InvitationText("K7Q2"),
            "Join me for an epic Kestrune Battle! \xF0\x9F\x8E\xB2\xF0\x9F\x94\xA5 \n"
            "Install Kestrune now and enter Room Code: K7Q2 under the Friend Match section to play together. "
            "Let\xE2\x80\x99s see who wins!\n Download & Play: "
            "https://store.test/store/apps/details?id=com.pelbrook.kestrune"
            "&referrer=utm_source%3Dgameinvite%26utm_medium%3Dfriendmatch%26utm_campaign%3Dinternal\"");
  // An empty code is not left out or replaced, which shows as two spaces in a row.
  EXPECT_THAT(MultiplayerManager::InvitationText(""), testing::HasSubstr("Room Code:  under the Friend Match"));
  EXPECT_EQ(std::string(MultiplayerManager::kInvitationSubject),
            "Join me for an epic Kestrune Battle! \xF0\x9F\x8E\xB2\xF0\x9F\x94\xA5");

  // Without a room, the code is empty, and the invitation goes to the clipboard for the player to paste.
  online.ShareRoomButton();
  // The room button ends in the same text that InvitationText builds, so the two cannot drift
  // apart unnoticed.
  EXPECT_EQ(ports.host.clipboard, MultiplayerManager::InvitationText(""));
}

TEST_F(Sharing, AnInvitationFromNobodyInParticularIsFromSomeone) {
  std::vector<std::string> panels;
  Subscription watching =
      MultiplayerManager::updateOnInvitationPanel.Subscribe([&](const std::string& name) { panels.push_back(name); });
  using Status = Participant::ParticipantStatus;
  // The same invitation twice, first from a named sender and then from one with an empty name,
  // which the panel replaces with "Someone".
  for (const char* name : {"Ada", ""}) {
    sharing.OnInvitationReceived(
        Invitation(Invitation::InvType::RealTime, "invite-1", Participant(name, "p1", Status::Invited, {}, false), 20),
        true);
  }
  EXPECT_THAT(panels, testing::ElementsAre("Ada", "Someone"));
  ASSERT_TRUE(sharing.mIncomingInvitation());
  EXPECT_EQ(sharing.mIncomingInvitation()->InvitationId(), "invite-1");
  // The error line belongs to the case without a listener, so it must not appear while one is
  // subscribed.
  EXPECT_FALSE(ports.log.Contains("Error in Invitation"));

  // With nobody to show it, the invitation is only kept.
  watching.Cancel();
  OnlineSharing::InvitationPanel("Ada");
  EXPECT_TRUE(ports.log.Contains("Error in Invitation"));
}

TEST_F(Sharing, ALinksInviteIsKeptAndNothingElseHappens) {
  // The values expected below match the map in the third argument; the variant arrives there as
  // text and is kept as the number 20.
  sharing.onAction("kestrune://join", "shortcode=K7Q2&variant=20", {{"shortcode", "K7Q2"}, {"variant", "20"}});
  EXPECT_EQ(std::tuple(sharing.shortcode(), sharing.variant(), sharing.someoneinvited()), std::tuple("K7Q2", 20, true));
  // Trailing letters, nothing at all, a leading space and a number too large for an int are all
  // refused, and the earlier 20 stays.
  for (const char* variant : {"20x", "", " 7", "99999999999"}) {
    sharing.onAction("", "", {{"variant", variant}});
    EXPECT_EQ(sharing.variant(), 20) << variant;
  }
  // The links in the loop carried no code, and that did not clear the one already kept.
  EXPECT_EQ(sharing.shortcode(), "K7Q2");
}

using SignedInSharing = OnlineTest;

TEST_F(SignedInSharing, ThePlayersPictureIsDownloadedOnceSignedIn) {
  std::vector<Sprite> pictures;
  // Subscribed before the sign-in, so that the first picture is not missed.
  const Subscription watching =
      MultiplayerManager::updateOnProfilePic.Subscribe([&](const Sprite& picture) { pictures.push_back(picture); });
  WaitForSignIn();
  simulator.Wait(2);
  // Asserted rather than expected, because the lines below read the first element.
  ASSERT_THAT(pictures, testing::SizeIs(1));
  EXPECT_TRUE(pictures[0]);
  EXPECT_EQ(Online().homeProfilePic, pictures[0]);
}

}  // namespace
}  // namespace kestrune
