// The coins of random matches. Each fee and each prize is written down under its match, so that neither is ever taken
// or paid twice, and so that the fees of a match that a restart of the server cut off can be given back.
#pragma once

#include <string>

#include "server/service.h"

namespace kestrune::server {

class FeeLedger {
 public:
  // Makes the tables, and refunds every fee still held for a match that never ended: rooms do not outlive the server.
  explicit FeeLedger(Hub& hub);

  // Takes the fee from a player who can pay it; one who cannot came in by a rewarded video, and pays nothing.
  void TakeFee(const std::string& match, UserId user, std::int64_t fee);
  void PayPrize(const std::string& match, UserId user, std::int64_t prize);
  // The match is over, won or abandoned: its fees are spent.
  void Settle(const std::string& match);

 private:
  void RefundCutOff();

  Hub& hub_;
};

}  // namespace kestrune::server
