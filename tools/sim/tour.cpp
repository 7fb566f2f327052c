/*
 * Walks one phone through the whole game, from a first launch to the prize wheel, and saves a
 * numbered picture of each screen, then adds two pictures of an online match between two other
 * phones. Tour calls the Guide's shows in a fixed order, and they share one simulator, one phone
 * and one picture counter, so each show starts from what the one before it left on the screen and
 * in storage. Match scenes are mostly reached by resuming a made-up position with loaded dice.
 * Screens that are hard to reach by taps are opened by calling the game's managers inside the
 * phone.
 */
#include "sim/tour.h"

#include <optional>
#include <ostream>

#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "game/economy/daily_task_manager.h"
#include "game/economy/shop_manager.h"
#include "game/economy/spinner_script.h"
#include "game/economy/wheel_sectors.h"
#include "game/marketing/ads_manager.h"
#include "game/match/control_manager.h"
#include "game/menu/menu_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/powerups/power_up_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/scene_names.h"
#include "game/server_custom_data.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_offer.h"
#include "sdk/sign_in_screen.h"
#include "services/game_services_platform.h"
#include "sim/autoplayer.h"
#include "sim/kit_sheet.h"
#include "sim/online_table.h"
#include "sim/table.h"
#include "sim/tutorial_player.h"
#include "wire/leaderboards.h"

namespace kestrune::sim {
namespace {

using enum Colour;

// Well into a match of four, with `first` on turn and a hand full of power-ups.
RejoinGameData BusyBoard(Colour first, MatchMode mode = MatchMode::kComputer) {
  // Counts run from each colour's own start, and the shows rely on them. For `first`, a roll of 3
  // takes token 0 from 3 to 6 for the kill, a 5 takes it to 8 for the granted card, and a 2 takes
  // token 2 home from 36. Change a count here and those rolls must be worked out again.
  RejoinGameData position = Position(mode, {{first, {3, 18, 36, kBase}},
                                            {ColourAfter(first, 1), {33, 9, kHomeCount, kBase}},
                                            {ColourAfter(first, 2), {0, 12, kBase, kBase}},
                                            {ColourAfter(first, 3), {7, 21, kBase, kBase}}});
  const auto number = [](PowerUpType type) { return static_cast<int>(type); };
  // ShowPowerUps picks these by slot number, so their order matters: 0 is the shield, 1 freezes a
  // token and 2 freezes a home.
  position.powerUpSlots[first] = {number(PowerUpType::Shield), number(PowerUpType::FreezeToken),
                                  number(PowerUpType::FreezeHome)};
  position.powerUpSlots[ColourAfter(first, 2)][0] = number(PowerUpType::DoubleRoll);
  // Written in a fixed order, so unlike the tokens and the slots these do not turn with `first`.
  position.turnSkipCount = {0, 1, 0, 2};
  position.gameTime = 312;
  return position;
}

// Holds the tour's phone, its table and the count of pictures. The shows are not independent: most
// end by closing their panels so that the next one finds its buttons.
class Guide {
 public:
  Guide(Simulator& simulator, std::filesystem::path folder, std::ostream& output)
      : simulator_(simulator), folder_(std::move(folder)), output_(output) {
    // Also creates the tour's folder itself, which must exist before the first picture is saved.
    // ShowEnd removes the inner folder again.
    std::filesystem::create_directories(folder_ / "files");
    phone_.ports.host.files = folder_ / "files";
  }

  // A real online match, two phones against the server: each sees the board from its own corner, with the other's
  // name and picture as the server gives them.
  void ShowOnlineFromTwoPhones() {
    Phone &ann = simulator_.phone("ann"), &bob = simulator_.phone("bob");
    // Both phones are signed in before the table that brings them together is made. They are not
    // the tour's own phone, so nothing done to that one matters here.
    for (Phone* phone : {&ann, &bob}) OnlineTable::SignIn(simulator_, *phone);
    OnlineTable table(simulator_, {&ann, &bob});
    table.MeetAtRandom();
    Autoplayer ann_plays(simulator_, ann, 1), bob_plays(simulator_, bob, 2);
    // Forty rounds, one act by each phone in turn, take the match past its opening before the same
    // moment is pictured from both sides.
    for (int act = 0; act < 40; ++act) {
      ann_plays.Act();
      bob_plays.Act();
    }
    Picture(ann, "online-first-phone");
    Picture(bob, "online-second-phone");
  }

  // Follows the order in which a fresh install shows its screens, so it works only as the first
  // show. It leaves a match against the computer unfinished.
  void ShowStart() {
    Picture("loading", 3);
    Picture("terms", 2);
    phone_.Tap("Accept & Play");
    ShowDailyReward();
    // The offer comes kSettle after the daily reward is out of the way; the extra half second lets
    // it be seen.
    Picture("tutorial-offer", TutorialOffer::kSettle + 0.5f);
    phone_.Tap("LearnToPlay/Card/NotNow");
    Picture("menu", 0.5f);
    ShowMenuPanels();
    ShowOnlineRooms();
    ShowShop();
    phone_.Inside([] { BuildKitSheet(Scenes().root()); });
    phone_.Tap("Name");
    phone_.Type("Rani 🎲");
    simulator_.Wait(0.2f);
    Picture("interface-kit");
    // The kit sheet was built straight into the menu's scene. Restarting the game gets rid of it
    // before StartMatch looks for the menu's buttons.
    phone_.Kill();
    phone_.Start();
    table_.StartMatch(MatchMode::kComputer, 4, kRed);
    Picture("match-start", 1);
  }

  // The tutorial from its page in the menu to the scripted win: a picture of each step once its spotlight has closed
  // in, and a check that the hole and the pointer are on what the step is about.
  void ShowTutorial() {
    phone_.Kill();
    phone_.Start();
    table_.WaitForMenu();
    simulator_.Wait(1);
    // ShowStart left a match behind, so this launch may open with the offer to resume it, which
    // would cover the menu.
    if (phone_.CanTap("RejoinGamePanel/Card/Discard")) phone_.Tap("RejoinGamePanel/Card/Discard");
    TapAndPicture("HowToPlay/Open", "how-to-play");
    phone_.Tap("PlayTutorial");
    TutorialPlayer player(simulator_, phone_, 1, false);
    simulator_.WaitUntil("the tutorial", [&] { return player.playing(); });
    std::optional<int> shown;
    while (player.playing()) {
      player.Dawdle();
      // The loop passes several times through one step, and `shown` keeps it from being pictured
      // twice. Between steps there may be no number at all.
      if (const std::optional<int> step = player.step(); step && step != shown) {
        shown = step;
        // The step's text is typed before it shows what it is about.
        for (Seconds waited = 0; waited < kLongestText && !phone_.Inside(TextShown); waited += Simulator::kFrame)
          simulator_.Step();
        simulator_.Wait(kSettled);
        // The tutorial can move on by itself during the waits above. The picture is then skipped,
        // since it would carry the wrong number, and the new step is taken up on the next pass.
        if (player.step() == step) {
          Picture(fmt::format("tutorial-step-{:02}", *step));
          // A misplaced hole or pointer is only written to the output; the tour goes on.
          if (const std::string off = phone_.Inside(OffTarget); !off.empty())
            output_ << fmt::format("  step {}: {}\n", *step, off);
        }
      }
      player.Move();
    }
    Picture("tutorial-done", 2);
  }

  // The two movements take 1.5 s one after the other, so this leaves 0.2 s to spare.
  static constexpr Seconds kSettled = 1.7f;  // The hole closes in for 1 s and changes its shape for 0.5 s.
  // A limit, not a fixed wait: the loop stops as soon as the text is complete, and after this long
  // the picture is taken anyway.
  static constexpr Seconds kLongestText = 10;

  static bool TextShown() {
    const TutorialManager& director = *TutorialManager::Instance();
    const TyperWriterText& text = const_cast<TutorialManager&>(director).guide().dialogtext();
    // The test for empty text matters because a text that has not been given its words yet could
    // also count as completely typed.
    return text.IsTypewritingComplete() && !text.originalText().empty();
  }

  // What is wrong with where the hole and the pointer are, or nothing. They may be on the step's target, on one of
  // Red's tokens, or on the dialog's text or where the pointer taps to read on.
  static std::string OffTarget() {
    // Gathers the screen rectangles of everything that may be pointed at, then tests the centre of
    // the hole and the tip of the pointer against them. Each one that misses adds a sentence to
    // the result.
    const TutorialManager& director = *TutorialManager::Instance();
    std::vector<Rect> targets;
    const auto add = [&](const Ref<Node>& node, bool in_world) {
      // A target that is missing or hidden adds no rectangle, so pointing at where it would be
      // counts as a miss.
      if (!node || !node->shown()) return;
      if (const Ref<MeshRenderer> mesh = node->GetBelow<MeshRenderer>(); mesh && in_world) {
        const Bounds box = mesh->WorldBounds();
        // Starts inside out, with the largest value as minimum and the lowest as maximum, so that
        // the first corner sets both.
        Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // The three bits of `corner` choose max or min on x, y and z: 5, binary 101, is max x, min
        // y, max z. All eight corners are projected, because under a perspective camera any of
        // them may be the outermost on the screen.
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                           corner & 4 ? box.max.z : box.min.z);
          const Vec2 seen = Camera::Main()->WorldToScreen(point);
          rect = {glm::min(rect.min, seen), glm::max(rect.max, seen)};
        }
        targets.push_back(rect);
      } else {
        // Interface nodes, and world nodes without a mesh, give their rectangle directly.
        targets.push_back(node->WorldRect());
      }
    };
    add(director.step().TargetElement, director.step().ObjectType == TutorialStep::OBJECTTYPE::isMesh);
    for (const Ref<TokenScript>& token : Match().TokensOf(Colour::kRed)) add(token->view().figure->node(), true);
    add(Scenes().Find("TutorialOverlay")->Find("Dialog"), false);
    add(const_cast<TutorialManager&>(director).guide().readOn(), false);
    const auto on_target = [&](Vec2 point) {
      return std::ranges::any_of(targets, [&](const Rect& rect) {
        // The rectangle grows by kSlack on every side, so a target 100 wide accepts points over a
        // width of 124.
        return Rect{rect.min - Vec2(kSlack), rect.max + Vec2(kSlack)}.Contains(point);
      });
    };

    std::string off;
    const Material& hole = const_cast<TutorialManager&>(director).spotlight().material();
    const float size = hole.GetFloat("_RectWidth", Spotlight::kAllDark);
    // Only a size strictly between 0 and 1 is checked as a hole. Without the property the value
    // falls back to kAllDark.
    if (size > 0 && size < 1) {
      // The material holds the centre as a fraction of the screen: (0.5, 0.25) on a screen of 1000
      // by 2000 is the point (500, 500).
      const Vec2 centre = Vec2(hole.GetVector("_Center")) * Screen::Size();
      if (!on_target(centre))
        off += fmt::format("the hole is at ({:.0f}, {:.0f}), on nothing of the step. ", centre.x, centre.y);
    }
    // With no pointer on the screen there is nothing to check.
    if (const std::optional<Vec2> aim = PointedAt(); aim && !on_target(*aim))
      off += fmt::format("the pointer points at ({:.0f}, {:.0f}), on nothing of the step.", aim->x, aim->y);
    return off;
  }

  static constexpr float kSlack = 12;

  // The seven-day reward, which opens by itself on the first launch, over two days and then a missed one.
  void ShowDailyReward() {
    Picture("daily-reward", 1.5f);
    TapAndPicture("DailyRewardPanel/Card/Days/Day1", "daily-reward-claim", 0.4f);
    TapAndPicture("ClaimReward/Card/Claim", "daily-reward-claimed", 0.8f);
    // One whole day, 86,400 s. The panel is still open from the day before, so it is closed and
    // opened again to get at the second day's reward.
    simulator_.SkipTime(24 * 3600);
    phone_.Tap("DailyRewardPanel/Card/Close");
    phone_.Tap("RewardColumn/DailyReward/Open");
    phone_.Tap("DailyRewardPanel/Card/Days/Day2");
    phone_.Tap("ClaimReward/Card/Claim");
    // Day 2 was claimed just before, so two days on it is day 4 and day 3 has been missed, which
    // breaks the streak.
    simulator_.SkipTime(2 * 24 * 3600);
    phone_.Tap("DailyRewardPanel/Card/Close");
    phone_.Tap("RewardColumn/DailyReward/Open");
    Picture("daily-reward-streak-missed", 0.5f);
    // Closing this prompt does not end it but brings up a warning. Keep returns to the prompt,
    // where the streak can be paid for.
    TapAndPicture("MissedStreak/Card/Close", "daily-reward-streak-warning", 0.4f);
    phone_.Tap("StreakWarning/Card/Keep");
    phone_.Tap("MissedStreak/Card/Pay");
    Picture("daily-reward-streak-kept", 1);
    // The offer of the tutorial, which ShowStart pictures next, comes only once this panel is
    // closed.
    phone_.Tap("DailyRewardPanel/Card/Close");
  }

  // The menu's panels and prompts, and the offer to resume.
  void ShowMenuPanels() {
    TapAndPicture("Settings", "settings");
    // The first Back closes the settings; the second finds nothing open and so asks whether to
    // quit.
    phone_.Press(Key::kBack);
    phone_.Press(Key::kBack);
    Picture("quit", 0.4f);
    phone_.Tap("Stay");
    TapAndPicture("Modes/Computer", "set-up-computer");
    TapAndPicture("SetUp/Card/Close", "set-up-closed", 0.1f);
    phone_.Tap("Modes/Local");
    phone_.Tap("3 Players");
    // Three colours are chosen already, so green is one too many and is refused with a toast.
    TapAndPicture("Characters/Green", "set-up-local-full", 0.3f);
    phone_.Tap("SetUp/Card/Close");
    simulator_.Wait(2.5f);  // Until the toast has gone.
    phone_.Inside([] { MenuManager::Instance()->ShowLoginPage(true); });
    Picture("sign-in-prompt", 0.5f);
    phone_.Tap("Later");
    phone_.Inside([] {
      ServerCustomData& config = *ServerCustomData::Instance();
      // Both flags are set only for the length of the check and cleared straight after, so no
      // later check finds an update. The forced prompt stays up until the restart below.
      config.isUpdateAvailable = config.isforceupdate = true;
      MenuManager::Instance()->update.CheckIfUpdateAvailble();
      config.isUpdateAvailable = config.isforceupdate = false;
    });
    Picture("update-forced", 0.4f);
    phone_.Inside([] {
      // Stored and flushed before the kill, so that the next launch finds a match to offer.
      GameManager::Instance()->SaveRejoinGameData(BusyBoard(Colour::kBlue));
      Prefs().Flush();
    });
    phone_.Kill();
    phone_.Start();
    table_.WaitForMenu();
    Picture("resume-offer", 0.6f);
    phone_.Tap("New Game");
  }

  // The way into online rooms and their lobbies. The rooms are real, but the server's side of the lobby is played by
  // raising what the online manager would hear from it.
  void ShowOnlineRooms() {
    using Online = MultiplayerManager;
    // Puts a player in the lobby as if the server had announced it. `index` is the seat, `id` the
    // participant and `count` the number of players in the room.
    const auto seat = [](int index, const char* name, const std::string& id, bool owner, int colour, int count) {
      Online::onAddPlayerEvent(index, name, "", id, owner, false, 15, colour, count);
    };
    // The room that the lobby asked for has come, and the player's seat in it is named.
    const auto in_room = [&] {
      // Joined must come before any seat is announced: it makes "room_me" the player's own id, by
      // which the lobby can tell "You" from the others.
      simulator_.WaitUntil("the room", [&] {
        return phone_.Inside([] { return GameServicesPlatform::Instance().RealTime().IsRoomConnected(); });
      });
      phone_.Inside([] { Online::Instance()->room().Joined("room_me"); });
    };
    TapAndPicture("Modes/Private", "private-room");
    TapAndPicture("Join Room", "join-room");
    phone_.Press(Key::kBack);
    phone_.Press(Key::kBack);
    TapAndPicture("Modes/Online", "searching", RoomSearch::kBackButtonAfter + 0.5f);
    in_room();
    phone_.Inside([&] {
      seat(0, "Astrid", "room_astrid", false, 1, 2);
      seat(1, "You", "room_me", false, 3, 2);
    });
    Picture("lobby-searching", 3.2f);
    phone_.Inside([] { Online::updateMatchmakingStop(); });
    Picture("lobby-battle-begins", 1.2f);
    // Closes the lobby directly, so that the tour stays in the menu for the next room.
    phone_.Inside([] { MenuManager::Instance()->CloseMatchMakingPanel(); });
    simulator_.Wait(3);

    phone_.Tap("Modes/Private");
    phone_.Tap("Create Room");
    in_room();
    phone_.Inside([&] {
      // The owner starts with colour 0, none picked yet. The event after the picker gives seat 0,
      // the same seat, colour 3.
      seat(0, "You", "room_me", true, 0, 3);
      seat(1, "Merlin", "room_merlin", false, 4, 3);
      seat(2, "Meera", "room_meera", false, 2, 3);
    });
    Picture("lobby-private-owner", 0.5f);
    TapAndPicture("PickColour", "colour-picker");
    phone_.Inside([] { Online::onSelectColorEvent(0, 3, "room_me"); });
    Picture("colour-picked", 0.3f);
    Picture("lobby-private-coloured", 1.5f);
    phone_.Tap("Lobby/Card/Close");
    simulator_.Wait(3);

    phone_.Tap("Modes/Private");
    phone_.Tap("Join Room");
    phone_.Tap("JoinRoom/Card/Code");
    phone_.Type("K7Q2");
    phone_.Tap("JoinWithCode");
    phone_.Inside([&] {
      // No call to in_room here: the joining itself is announced by this event, before the seats
      // are filled. The player is now a guest in seat 1, and the owner has seat 0.
      Online::updateOnJoinRoom();
      seat(0, "Merlin", "room_merlin", true, 4, 2);
      seat(1, "You", "room_me", false, 3, 2);
    });
    Picture("lobby-private-guest", 0.3f);
    phone_.Tap("Lobby/Card/Close");
    simulator_.Wait(3);

    // With no room key left, Create Room leads to the offer to buy one instead of to a lobby.
    phone_.Inside([] { Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(0); });
    phone_.Tap("Modes/Private");
    TapAndPicture("Create Room", "room-key-offer", RoomSearch::kRoomKeyOfferAfter + 0.3f);
    phone_.Tap("Purchase/Card/Close");
    phone_.Press(Key::kBack);
    // Too few coins for the entry fee, which brings up the offer of a video. Both shortages are
    // made good at the end, or later shows would run into these offers.
    phone_.Inside([] { Inventory::SetCoins(40); });
    TapAndPicture("Modes/Online", "fee-video-offer", 3.3f);
    phone_.Tap("InsufficientCoins/Card/Close");
    phone_.Inside([] {
      Inventory::SetCoins(500);
      Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(1);
    });
    simulator_.Wait(2);
  }

  // The shop's page, its purchase panel in each state, the coins panel and the card purchase panel.
  void ShowShop() {
    // The balance is set before each part to bring about the state wanted: 500 pays for the
    // emojis, 100 is too little for the card, and 1200 leaves room to raise the number of cards.
    phone_.Inside([] { Inventory::SetCoins(500); });
    phone_.Tap("RewardColumn/Shop/Open");
    TapAndPicture("Card3", "shop-cards", 0.4f);
    phone_.Tap("Emojis");
    TapAndPicture("Emoji7", "shop-emojis", 0.4f);
    phone_.Tap("Emoji7/Buy");
    TapAndPicture("More", "purchase-chooser", 0.4f);
    TapAndPicture("Purchase/Card/Chooser/Buy", "purchase-success", 0.6f);
    phone_.Tap("Purchase/Card/Ads/WatchAd");
    phone_.Tap("Cards");
    phone_.Inside([] { Inventory::SetCoins(100); });
    TapAndPicture("Card2/Buy", "purchase-low-balance", 0.4f);
    phone_.Tap("Purchase/Card/Close");
    phone_.Tap("ShopPage/Card/Close");
    TapAndPicture("MoreCoins", "coins-panel", 0.6f);
    phone_.Tap("CoinsPanel/Card/Close");
    phone_.Inside([] {
      Inventory::SetCoins(1200);
      ShopManager::Instance()->OpenCardPurchasePanel(ShopManager::CardType::RenameCard);
    });
    phone_.Tap("CardPurchase/Card/Chooser/More");
    TapAndPicture("CardPurchase/Card/Chooser/More", "card-purchase", 0.4f);
    phone_.Tap("CardPurchase/Card/Close");
    phone_.Inside([] { Inventory::SetCoins(500); });
    simulator_.Wait(2);
  }

  // From each seat: the choice of a token, and the kill that follows.
  void ShowKills() {
    for (const Colour colour : kColours) {
      const std::string name(kColourNames[colour]);
      // Each colour in turn is `first`, and so the local player, which shows the same position and
      // the same kill from all four corners.
      table_.Resume(BusyBoard(colour));
      table_.Roll(3);
      Picture("choice-" + name, 0.8f);
      phone_.Tap(TokenName(colour, 0));
      Picture("kill-wind-up-" + name, 2.3f);
      Picture("kill-blow-" + name, 0.45f);
    }
    // Outside the loop, so only the last colour's kill is followed to its end. The waits add up
    // from the tap: the blow at 2.75 s, the fall at 4.25 s and the experience at 6.65 s.
    Picture("kill-fallen", 1.5f);
    Picture("kill-experience", 2.4f);
    TapAndPicture("TokensHome", "tokens-home");
  }

  void ShowGrantAndArrival() {
    RejoinGameData position = BusyBoard(kRed);
    // Leaves Red room for the card it is about to be granted; BusyBoard gives it three already.
    position.powerUpSlots[kRed] = RejoinGameData::kEmptySlots;
    table_.Resume(position);
    table_.Roll(5);
    phone_.Tap(TokenName(kRed, 0));
    Picture("tile-burst", 0.85f);
    Picture("grant-card", 0.7f);
    // Begins again from the same position, as the first move has changed the board.
    table_.Resume(position);
    table_.Roll(2);
    phone_.Tap(TokenName(kRed, 2));
    Picture("arrival", 1.2f);
    Picture("arrival-float", 1.6f);
  }

  void ShowPowerUps() {
    // In a local match Position marks every colour as a user's, so no computer player takes a turn
    // between the pictures.
    const RejoinGameData position = BusyBoard(kRed, MatchMode::kLocal);
    table_.Resume(position);
    simulator_.Wait(1);
    TapAndPicture("Seat0/Slot0", "power-up-info");
    TapAndPicture("Use", "shield-targets");
    TapAndPicture(TokenName(kRed, 0), "reveal", 0.45f);
    Picture("reveal-badge", 0.5f);
    Picture("shield", 1.6f);

    // Each power-up starts from the stored position again, so the slots are full and nothing is
    // still shielded or frozen from the last one.
    table_.Resume(position);
    table_.UsePowerUp(1);
    TapAndPicture(TokenName(kGreen, 0), "token-ice", 2.6f);

    table_.Resume(position);
    table_.UsePowerUp(2);
    Picture("freeze-panel", 2);
    TapAndPicture("Homes/Green", "home-beam", 1.2f);
    Picture("home-ice", 2.5f);
  }

  void ShowDialogs() {
    RejoinGameData position = BusyBoard(kRed);
    // Red has already skipped four turns. Leaving its turn unplayed for 15 s after Stay then
    // brings on the kick that ends this show.
    position.turnSkipCount = {4, 0, 0, 0};
    table_.Resume(position);
    Picture("alert", 0.3f);
    TapAndPicture("PowerInfoToggle", "power-info", 1);
    phone_.Tap("PowerInfoToggle");
    TapAndPicture("Pause", "pause");
    TapAndPicture("Help", "help");
    phone_.Press(Key::kBack);
    TapAndPicture("Quit", "quit");
    TapAndPicture("Stay", "kick", 15);
  }

  // An online match of four with nobody on the other side: what the others say and send is made up here.
  void ShowOnline() {
    phone_.Inside([] {
      GameManager& game = *GameManager::Instance();
      // Fills in by hand what matchmaking would have set, and must do so before the match scene
      // loads. UserTeam names only its first entry, so the other three are false.
      game.GameMode = MatchMode::kRandom;
      game.numplayer = 4;
      game.whosePlay = {{true, true, true, true}};
      game.UserTeam = {{true}};
      // The quantities come out as 1, 2, 3, 1 and 1 for emojis 0, 1, 2, 9 and 12.
      for (const int emoji : {0, 1, 2, 9, 12}) Inventory::Current().emojis[emoji].SetQuantity(emoji % 3 + 1);
      Scenes().Load(kMatchScene.build_index);
    });
    simulator_.Wait(2.2f);
    phone_.Inside([] {
      MultiplayerManager::onChatMsgEvent(0, "Let's Roll!", 2);
      MultiplayerManager::onChatMsgEvent(0, "Lucky Roll!", 4);
    });
    TapAndPicture("ChatButton", "chat", 0.3f);
    TapAndPicture("Phrase1", "chat-sent", 0.6f);
    phone_.Tap("ChatButton");
    TapAndPicture(phone_.Inside([] { return OnSeat(kGreen, "Gift"); }), "gifts", 0.3f);
    TapAndPicture("Emoji3", "gift-sent", 1);
    simulator_.Wait(4);
    TapAndPicture("Emoji9", "buy-and-send", 0.3f);
    phone_.Tap("BuyNSendPanel/Card/Close");
    phone_.Inside([] {
      MultiplayerManager::updateOnGift(2, 1, 16);
      MultiplayerManager::updateOnGift(4, 3, 13);
    });
    Picture("gift-flight", 1.1f);
    Picture("gift-landed", 0.6f);
    phone_.Inside([] { MultiplayerManager::updateOnInternetLost(false, "Bad Network!\nReconnecting..."); });
    Picture("reconnecting", 5);
  }

  void ShowEnd() {
    // Red needs only its last token, so a roll of 2 from 36 wins the match. It is also the only
    // token that can move, which is why no token is tapped after the roll.
    RejoinGameData position = Position(MatchMode::kComputer, {{kRed, {kHomeCount, kHomeCount, kHomeCount, 36}},
                                                              {kGreen, {5, 20, kBase, kBase}},
                                                              {kBlue, {12, kHomeCount, kBase, kBase}}});
    position.exp_in_game = 130;
    position.tokenskilled_in_game = 12;
    position.gameTime = 745;
    table_.Resume(position);
    table_.Roll(2);
    Picture("game-over", 6);
    phone_.TapAt(Screen::kLayout / 2.f);
    Picture("results", 1.6f);
    Picture("level-up", 4.2f);
    phone_.Tap("LevelUp");
    simulator_.Wait(1.5f);
    TapAndPicture("Share", "share");
    std::filesystem::remove_all(folder_ / "files");
  }

  // No button of the game leads to most of these.
  // The pages that the home screen opens, with the rivals' scores on the leaderboard, and the house advertisements.
  void ShowMenuPages() {
    // Back and the short wait close each page again, so the next button is free to be tapped.
    const auto open = [&](std::string_view button, std::string_view name, Seconds after = 0.6f) {
      TapAndPicture(button, name, after);
      phone_.Press(Key::kBack);
      simulator_.Wait(0.4f);
    };
    open("ProfileCard", "profile");
    ShowProfileChange();
    open("Leaderboard", "leaderboard", 2);
    open("HeroesPage/Open", "heroes");
    open("PowerUpsPage/Open", "power-ups");
    open("HowToPlay/Open", "how-to-play");
    open("ButtonColumn/Social/Open", "social");
    open("Credits/Open", "credits", 3);
    open("Banner1", "banner-confirmation");
    open("ShareGame", "share-game");
    phone_.Inside([] { AdsManager::Instance()->ShowInterstitialAd("gameplayduration"); });
    Picture("advert-interstitial", 0.6f);
    phone_.Press(Key::kBack);
    phone_.Inside([] { AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::BuyCoins); });
    Picture("advert-video", 2);
    // Taken 5.5 s after the video began, when it has ended; only then does Back close it.
    Picture("advert-video-end", 3.5f);
    phone_.Press(Key::kBack);
    simulator_.Wait(0.5f);
  }

  // The daily tasks with some done and one coin chest taken, and the medal chest from ready to opened.
  void ShowDailyTasks() {
    // Looks the manager up afresh on each call, since a restart replaces the scene. It must be
    // called inside the phone.
    const auto daily = [] { return Scenes().root().Find("DailyTaskManager")->Get<DailyTaskManager>(); };
    phone_.Kill();
    phone_.Start();
    table_.WaitForMenu();
    // WaitForMenu may return before the records have come, and the data changed below would not be
    // there yet.
    simulator_.WaitUntil("the daily records", [&] { return phone_.Inside([&] { return daily()->loaded(); }); });
    phone_.Inside([&] {
      DailyTaskData& data = daily()->tasks.data();
      for (int i = 0; i < 3; ++i) {
        // Sets three tasks to their full progress, the first already claimed and the other two
        // ready to claim. The fourth is put back to nothing, so the list shows every state.
        data.tasks.at(i).curr_progress = data.tasks[i].progress;
        data.tasks[i].status = i == 0 ? DailyTask::Status::kClaimed : DailyTask::Status::kClaimable;
      }
      data.tasks.at(3).curr_progress = 0;
      data.coinChest = {1, 0, 0};
      // The data was changed behind the display's back, so it has to be drawn again.
      daily()->tasks.DisplayDailyTasks();
    });
    TapAndPicture("Tasks/Open", "daily-tasks", 1);
    TapAndPicture("Activity/Info", "daily-tasks-activity", 0.3f);
    phone_.Press(Key::kBack);
    phone_.Inside([&] { daily()->tasks.data().chest.GamesPlayed = MedalChest::kGamesToUnlock; });
    Picture("medal-chest-ready", 0.5f);
    // Used twice: the first time it leads to the start of the unlocking, and after the skipped
    // time to the chest that can be opened. An advert may follow the tap and has to be closed each
    // time.
    const auto open_chest = [&] {
      phone_.Tap("Chest/Open");
      simulator_.Wait(0.3f);
      phone_.CloseAdvert();
      simulator_.Wait(0.3f);
    };
    open_chest();
    Picture("medal-chest", 0.5f);
    phone_.Tap("MedalChestButton");
    Picture("medal-chest-unlocking", 0.5f);
    simulator_.SkipTime(MedalChest::kUnlockTime);
    open_chest();
    Picture("medal-chest-available", 0.5f);
    phone_.Tap("MedalChestButton");
    Picture("medal-chest-shake", 0.3f);
    Picture("medal-chest-lid", 0.5f);
    Picture("medal-chest-coins", 0.9f);
    phone_.Tap("ChestAnimationPanel");
    simulator_.Wait(0.5f);
  }

  // The panels that change the name and the picture, opened from the profile, with a card of each.
  void ShowProfileChange() {
    phone_.Inside([] {
      Inventory::Current().cards.at(Inventory::kRenameCard).SetQuantity(2);
      Inventory::Current().cards.at(Inventory::kAvatarCard).SetQuantity(1);
    });
    phone_.Tap("ProfileCard");
    simulator_.Wait(0.6f);
    phone_.Tap("EditName");
    phone_.Tap("NewName");
    phone_.Type("Captain Ann");
    Picture("profile-change-name", 0.6f);
    // Back leaves the panel with the new name typed but not confirmed; the picture below is
    // treated the same way.
    phone_.Press(Key::kBack);
    simulator_.Wait(0.4f);
    phone_.Tap("EditAvatar");
    phone_.Tap("Avatar3");
    Picture("profile-change-avatar", 0.6f);
    phone_.Press(Key::kBack);
    simulator_.Wait(0.4f);
    // The third Back closes the profile itself, so that ShowMenuPages goes on from the bare menu.
    phone_.Press(Key::kBack);
    simulator_.Wait(0.4f);
  }

  void ShowPlatform() {
    // The rivals' scores are in place before the tour's phone starts again and opens its
    // leaderboard.
    for (const auto& [name, score] : {std::pair("Astrid", 42), {"Merlin", 17}, {"Meera", 9}}) AddRival(name, score);
    phone_.Kill();
    phone_.Start();
    table_.WaitForMenu();
    simulator_.Wait(0.5f);
    // Like `open` in ShowMenuPages, but for platform screens that are called up in code rather
    // than by a button.
    const auto show = [&](std::string_view name, const std::function<void(GameServicesPlatform&)>& open) {
      phone_.Inside([&] { open(GameServicesPlatform::Instance()); });
      Picture(name, 0.7f);
      phone_.Press(Key::kBack);
      simulator_.Wait(0.2f);
    };
    ShowMenuPages();
    show("sign-in", [](auto&) { sdk::ShowSignInScreen([](bool) {}); });
    show("platform-profile", [](auto& platform) { platform.showMyProfile(platform.GetUserId()); });
    show("platform-leaderboards", [](auto& platform) { platform.Leaderboards().ShowLeaderboardUI(); });
    show("platform-opponents", [](auto& platform) {
      platform.RealTime().CreateWithInvitationScreen(1, 3, 0, nullptr, true, 4, 0, false, false);
    });
    show("platform-invitations", [](auto& platform) { platform.RealTime().AcceptFromInbox(nullptr); });
    show("platform-achievements", [](auto& platform) { platform.Achievements().ShowAchievementsUI(); });
  }

  // The prize wheel: its button with a free spin ready, the panel, a spin in motion and its prize.
  void ShowWheel() {
    table_.WaitForMenu();
    // An earlier Back may have left the question whether to quit on the screen.
    if (phone_.CanTap("Stay")) phone_.Tap("Stay");
    simulator_.WaitUntil("a free spin", [&] {
      return phone_.Inside([] { return Scenes().root().Find("SpinnerScript")->Get<SpinnerScript>()->canTakeSpin(); });
    });
    phone_.Inside([] {
      // Fixes the prize so that the pictures come out the same each time. The draw is known by its
      // upper bound, the number of sectors, and gives 5; any other draw gives its middle, so 2 to
      // 8 gives 5 as well.
      Scenes().root().Find("SpinnerScript")->Get<SpinnerScript>()->draw = [](int low, int high) {
        return high == kWheelSectorCount ? 5 : (low + high) / 2;  // 150 coins.
      };
    });
    Picture("wheel-ready", 0.5f);
    TapAndPicture("Wheel/Open", "wheel");
    TapAndPicture("Spin", "wheel-spinning", 0.7f);
    simulator_.WaitUntil(
        "the prize", [&] { return phone_.Sees("Tap to continue"); }, 20);
    Picture("wheel-prize", 0.2f);
    phone_.Tap("SpinResult/Continue");
    simulator_.Wait(0.5f);
    phone_.Tap("WheelPanel/Card/Close");
    Picture("wheel-closed", 0.3f);
  }

 private:
  // Gives a rival a phone of its own and signs it in by way of the menu, as a returning player who
  // sees no terms. The waits let the sign-in and then the score reach the server.
  void AddRival(const std::string& name, int score) {
    Phone& rival = simulator_.phone(name);
    Table(simulator_, rival).WaitForMenu();
    simulator_.Wait(0.5f);
    const std::string board(wire::kLeaderboards[0].id);
    rival.Inside([&] {
      const GameServicesPlatform& platform = GameServicesPlatform::Instance();
      // The server keeps no more than its referees saw the rival earn online.
      simulator_.network().database().Run("REPLACE INTO earned_points VALUES (?, ?, ?)",
                                          std::stoll(platform.GetUserId()), board, std::int64_t{score});
      platform.UpdateProfile("", "", "", "", name, platform.GetUserId(), [](auto&&...) {});
      // Must follow the row of earned points, which caps the score: 42 reported against 42 earned
      // is kept in full.
      platform.ReportScore(score, board, [](bool) {});
    });
    simulator_.Wait(0.5f);
  }

  void Picture(std::string_view name, Seconds after = 0) { Picture(phone_, name, after); }
  // All phones share one counter, so the file names follow the order in which the pictures were
  // taken, the first being 01-loading.png. The wait comes before the picture, not after it.
  void Picture(Phone& phone, std::string_view name, Seconds after = 0) {
    simulator_.Wait(after);
    const auto file = folder_ / fmt::format("{:02}-{}.png", ++pictures_, name);
    phone.Shot(file);
    output_ << file.string() << std::endl;
  }

  void TapAndPicture(std::string_view wanted, std::string_view name, Seconds after = 0.5f) {
    phone_.Tap(wanted);
    Picture(name, after);
  }

  Simulator& simulator_;
  std::filesystem::path folder_;
  std::ostream& output_;
  Phone& phone_ = simulator_.phone();
  // Built before the constructor's body has set the phone's files folder. That works because a
  // kFirstRun table leaves the phone untouched. It also needs simulator_ and phone_ declared above
  // it, since members are initialised in that order.
  Table table_{simulator_, phone_, Table::Player::kFirstRun};
  int pictures_ = 0;
};

}  // namespace

// The order matters. ShowStart needs a fresh install, ShowTutorial clears away the match it
// leaves, and ShowWheel does not restart the game but goes on from the menu where ShowDailyTasks
// stopped.
void Tour(Simulator& simulator, const std::filesystem::path& folder, std::ostream& output) {
  Guide guide(simulator, folder, output);
  guide.ShowStart();
  guide.ShowTutorial();
  guide.ShowKills();
  guide.ShowGrantAndArrival();
  guide.ShowPowerUps();
  guide.ShowDialogs();
  guide.ShowOnline();
  guide.ShowEnd();
  guide.ShowPlatform();
  guide.ShowDailyTasks();
  guide.ShowWheel();
  guide.ShowOnlineFromTwoPhones();
}

}  // namespace kestrune::sim
