// What the game tells the platform facade before it signs in: above all, who is to receive invitations and matches.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/invitation.h"
#include "services/misc.h"

namespace kestrune {

// The delegate takes the match by reference, so a declaration is enough here; code that reads the
// match must include its definition.
class TurnBasedMatch;
using MatchDelegate = std::function<void(const TurnBasedMatch& match, bool shouldAutoLaunch)>;

struct GameServicesClientConfiguration {
  class Builder;
  static GameServicesClientConfiguration DefaultConfiguration();

  bool mEnableSavedGames = false;
  bool mRequireSocialProfile = false;
  std::vector<std::string> mScopes;
  // Does nothing until replaced. The builder refuses an empty function, so the delegate it hands
  // over can be called without a check.
  InvitationReceivedDelegate mInvitationDelegate = [](const Invitation&, bool) {};
  MatchDelegate mMatchDelegate = [](const TurnBasedMatch&, bool) {};
  std::string mPermissionRationale;
};

// Defined outside the struct because it holds a whole configuration by value, which needs that
// type to be complete. The setters change this one copy and return the builder for chaining.
class GameServicesClientConfiguration::Builder {
 public:
  Builder& EnableSavedGames() {
    built_.mEnableSavedGames = true;
    return *this;
  }
  // The platform has no social profiles, so the wish is never passed on.
  Builder& RequireSocialProfile() { return *this; }
  Builder& AddOauthScope(std::string scope) {
    // Scopes keep the order of the calls, and a repeated one is kept twice.
    built_.mScopes.push_back(std::move(scope));
    return *this;
  }
  Builder& WithInvitationDelegate(InvitationReceivedDelegate delegate) {
    built_.mInvitationDelegate = Misc::CheckNotNull(std::move(delegate), "invitationDelegate");
    return *this;
  }
  Builder& WithMatchDelegate(MatchDelegate delegate) {
    built_.mMatchDelegate = std::move(delegate);
    return *this;
  }
  Builder& WithPermissionRationale(std::string text) {
    built_.mPermissionRationale = std::move(text);
    return *this;
  }
  // Hands out a copy, so the builder can be changed further without touching what it has already
  // built.
  GameServicesClientConfiguration Build() const { return built_; }

 private:
  GameServicesClientConfiguration built_;
};

// Must come after Builder, whose full definition it needs.
inline GameServicesClientConfiguration GameServicesClientConfiguration::DefaultConfiguration() {
  return Builder()
      .WithPermissionRationale("Select email address to send to this game or hit cancel to not share.")
      .Build();
}

}  // namespace kestrune
