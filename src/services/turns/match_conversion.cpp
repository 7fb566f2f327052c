/*
 * Reads a Java match object field by field into a TurnBasedMatch and maps status codes in both
 * directions. ConvertMatch does the reading and relies on the two status converters, which turn
 * unknown codes into Unknown instead of failing. The tables are written in the order of the SDK's
 * codes, so an entry's position is its code.
 */
#include "services/turns/match_conversion.h"

#include <array>

#include "services/java_util.h"
#include "services/logger.h"

namespace kestrune::JavaUtil {

using bridge::Value;

TurnBasedMatch ConvertMatch(const std::string& playerId, const Value& matchObj) {
  Logger::d("AndroidTbmpClient.ConvertMatch, playerId={}", playerId);
  std::vector<Participant> participants;
  // The SDK gives only ids here, so each participant is fetched by a further call on the match.
  for (const Value& id : ListElements(matchObj.Call<Value>("getParticipantIds"))) {
    participants.push_back(ConvertParticipant(matchObj.Call<Value>("getParticipant", id)));
  }
  // The values are matched to the constructor by position, and several neighbours share a type, so
  // a swapped pair could still compile. A player without a participant id in this match gets an
  // empty string, while a missing pending participant stays nullopt.
  return {GetText(matchObj, "getMatchId"),
          ConvertByteArray(CallNullSafeObjectMethod(matchObj, "getData")),
          matchObj.Call<bool>("canRematch"),
          matchObj.Call<std::optional<std::string>>("getParticipantId", playerId).value_or(""),
          std::move(participants),
          matchObj.Call<std::uint32_t>("getAvailableAutoMatchSlots"),
          matchObj.Call<std::optional<std::string>>("getPendingParticipantId"),
          ConvertTurnStatus(matchObj.Call<int>("getTurnStatus")),
          ConvertMatchStatus(matchObj.Call<int>("getStatus")),
          matchObj.Call<std::uint32_t>("getVariant"),
          matchObj.Call<std::uint32_t>("getVersion")};
}

TurnBasedMatch::MatchStatus ConvertMatchStatus(int code) {
  using enum TurnBasedMatch::MatchStatus;
  constexpr std::array kByCode{AutoMatching, Active, Complete, Expired, Cancelled};
  // Code 4 gives Cancelled; 5 or -1 falls outside the table, is logged and gives Unknown.
  if (code >= 0 && code < std::ssize(kByCode)) return kByCode[code];
  Logger::e("Unknown match status code: {}", code);
  return Unknown;
}

TurnBasedMatch::MatchTurnStatus ConvertTurnStatus(int code) {
  using enum TurnBasedMatch::MatchTurnStatus;
  // The order is that of the SDK's codes, so it must not be rearranged to match the enum. Code 1
  // gives MyTurn.
  constexpr std::array kByCode{Invited, MyTurn, TheirTurn, Complete};
  if (code >= 0 && code < std::ssize(kByCode)) return kByCode[code];
  Logger::e("Unknown match turn status: {}", code);
  return Unknown;
}

int GetAndroidParticipantResult(MatchOutcome::ParticipantResult result) {
  using enum MatchOutcome::ParticipantResult;
  constexpr std::array kByCode{Win, Loss, Tie, None};
  // Searches the table backwards, from value to code: Loss is found at index 1 and gives 1. Unset
  // is not in the table and gives -1.
  for (int code = 0; code < std::ssize(kByCode); ++code) {
    if (kByCode[code] == result) return code;
  }
  return -1;
}

}  // namespace kestrune::JavaUtil
