// An invitation to a room or to a turn-based match.
#pragma once

#include <fmt/core.h>

#include <array>
#include <functional>
#include <string>

#include "services/participant.h"

namespace kestrune {

// A record that is filled by the constructor and has no setters. It holds the inviter and the id
// by value, so it does not depend on the objects it was made from.
class Invitation {
 public:
  // ToString uses these values as indexes, so their order matters there.
  enum class InvType { RealTime, TurnBased, Unknown };

  Invitation(InvType invType, std::string invId, Participant inviter, int variant)
      : mInvitationType(invType), mInvitationId(std::move(invId)), mInviter(std::move(inviter)), mVariant(variant) {}

  InvType InvitationType() const { return mInvitationType; }
  const std::string& InvitationId() const { return mInvitationId; }
  const Participant& Inviter() const { return mInviter; }
  int Variant() const { return mVariant; }

  std::string ToString() const {
    // Must list the names in the order of InvType: TurnBased has the value 1 and so picks the
    // second name. A new enumerator without a name here would make at() throw std::out_of_range.
    constexpr std::array kTypeNames{"RealTime", "TurnBased", "Unknown"};
    return fmt::format("[Invitation: InvitationType={}, InvitationId={}, Inviter={}, Variant={}]",
                       kTypeNames.at(static_cast<std::size_t>(mInvitationType)), mInvitationId, mInviter.ToString(),
                       mVariant);
  }

 private:
  InvType mInvitationType;
  std::string mInvitationId;
  Participant mInviter;
  int mVariant;
};

using InvitationReceivedDelegate = std::function<void(const Invitation& invitation, bool shouldAutoAccept)>;

}  // namespace kestrune
