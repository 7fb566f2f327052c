// One of the sixteen tokens. It holds its progress and its shield or ice, shows when it is on offer, walks a square at
// a time, and at the end of a move tells the turn order what follows. Online it walks where it is told, but kills
// nothing by itself and hands out no turns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/world/animator.h"
#include "engine/world/collider.h"
#include "engine/world/mesh_renderer.h"
#include "game/match/token_body.h"
#include "rules/moves.h"
#include "wire/match.h"

namespace kestrune {

struct Tokens;

// What a tap on a marked token does. The numbers are stored.
enum class PowerAction { kNone, kShield, kFreeze, kThaw };

class TokenScript final : public Behaviour {
 public:
  struct View {
    Ref<Node> turnstateObj;  // Shown while the token is on offer.
    Ref<Animator> myAnim;
    Ref<MeshRenderer> figure;
    Ref<Node> shield;
    Ref<BoxCollider> collider;
  };

  static constexpr char kLayer[] = "Token";
  static constexpr int maxShieldCounter = 3;

  static inline StaticEvent<TokenScript&> OnTokenFinalPos;
  static inline StaticEvent<TokenScript& /*killer*/> OnTokenKill;
  static inline StaticEvent<Colour, int /*tileno*/> OnPowerUpTileEnter;
  static inline StaticEvent<Vec3, const std::string& /*xp*/> OnTokenKillXPAnim;

  // Its base is where its node stands.
  TokenScript(Colour team, int teamPos, View view) : piece_{team}, teamPos_(teamPos), view_(std::move(view)) {}

  Colour Team() const { return piece_.colour; }
  int TeamPos() const { return teamPos_; }
  const Piece& piece() const { return piece_; }
  const View& view() const { return view_; }
  TokenBody& body() { return body_.value(); }

  // Offers. Online, a token that this device may not choose is shown on offer but cannot be tapped.
  void CanTakeTurn() { OfferMove(true); }
  void CanTakeTurnOnline(bool ischoose);
  void DisableTakeTurn();
  bool canTakeTurnStatus() const { return canTakeTurnStatus_; }
  bool tappable_for_move() const { return canTakeTurnStatus_ && chooser_is_here_; }
  void CanPowerTake(PowerAction action);
  void DisablePowerTake() { CanPowerTake(PowerAction::kNone); }
  PowerAction poweract() const { return poweract_; }

  // Moving.
  // By the last roll, if it is on offer.
  void PlayerAllowtoTakeTurn();
  void TakeTurn(int count);
  // The game server says that this token kills that one where it next stops.
  void StartCameraAnimOnline(TokenScript& victim);
  // The kills announced for its next stop will not happen.
  void ForgetAnnouncedKills() { announced_victims_.clear(); }
  void Die();

  // Placing, without a walk, where the messages say: a count from 0 on the start square to 38 at home, or
  // wire::match::kInBase. A walk under way ends, and so do the kills announced for its end.
  void ForcePositionChange(int position);
  Tokens Snapshot() const;
  // For the tutorial's script: only the count and where the token heads for change, and it glides there.
  void SetCountTT(int count, Vec3 target);
  void SetStateTT(TokenState state) { piece_.state = state; }  // Its count and place stay.
  void ForcePositionChangeOnRejoinGame(const Tokens& saved);

  // Shield and ice.
  void ActivatePower();
  void ImmuneMe();
  // At each of its colour's hand-outs, of which only some count as a round.
  void AgeShield(bool round_counts);
  // The rounds that the game server has counted. A shield whose rounds are over comes off.
  void SyncShieldRounds(int rounds, float most);
  // Whether the game server holds the token shielded, which a shield put on here whose use it never heard of is not.
  void SyncShielded(bool shielded) { SetShielded(shielded); }
  void FreezeMe();
  void UnfreezeMe();

  // For the computer.
  int ReturnMyPriority() const;
  bool returnIfSomeoneCanKillMe() const;

  bool InSafeZone = false;  // It stands, or will stop, where it cannot be killed.
  bool isRespawn = false;   // Its next way out of the base is by the spawn power.

 private:
  void Awake() override;
  void Update() override;

  void OfferMove(bool tappable);
  void ShowOffer() const;

  void LeaveBase();
  void TakeStep();
  void StopRun();
  void Arrive();
  void ArriveHome();
  void PlayFootStep() const;
  void RespawnAnimation() const;
  void DieDelay();
  void ReturnToBase();
  void Place(TokenState state, int count);

  void SetShielded(bool shielded);
  Routine FreezeEffect(bool show);

  Piece piece_;
  int teamPos_;
  View view_;
  std::optional<TokenBody> body_;
  Vec3 initPos_{0};

  bool canTakeTurnStatus_ = false;
  bool chooser_is_here_ = false;
  PowerAction poweract_ = PowerAction::kNone;

  int lastCount_ = 0;  // Where the move under way ends.
  Job walk_;
  std::vector<Ref<TokenScript>> announced_victims_;

  int shieldrounds_ = 0;
  Ref<Node> activeFreezeEffect_;
  Job ice_fade_;
};

}  // namespace kestrune
