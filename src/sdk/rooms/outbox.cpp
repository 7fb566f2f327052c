/*
 * Numbers outgoing room messages and keeps them until they are settled. A pause holds back
 * posting, and Resume settles what the server has seen, then posts the rest in order of number.
 */
#include "sdk/rooms/outbox.h"

#include "wire/rooms.h"

namespace kestrune::sdk {
namespace {

// No more than the server takes in one burst.
constexpr std::size_t kMostWaiting = 100;

}  // namespace

int Outbox::Send(const std::string& to, const bridge::Bytes& data, bool reliable, OnSent on_sent) {
  const int number = ++count_;
  // The first test that fails decides. With 100 waiting, the next message gets kTooMany, even
  // during a pause.
  const Status status = data.size() > wire::kMostRoomMessageBytes ? Status::kBadRequest
                        : waiting_.size() >= kMostWaiting         ? Status::kTooMany
                        : paused_ && !reliable                    ? Status::kNetwork
                                                                  : Status::kOk;
  if (status != Status::kOk) {
    // A refused message has used up a number too, and its callback is put off so that Send can
    // return that number.
    if (on_sent) TheLink().Later([=] { on_sent(status, number); });
    return number;
  }
  Json body{{"room", room_}, {"number", number}, {"to", to}, {"data", wire::ToBase64(data)}, {"reliable", reliable}};
  waiting_[number] = {std::move(body), std::move(on_sent)};
  if (!paused_) Post(number);
  return number;
}

void Outbox::Resume(std::int64_t arrived) {
  // Still paused, so that whatever a callback sends takes its place behind the rest.
  while (!waiting_.empty() && waiting_.begin()->first <= arrived) Settle(waiting_.begin()->first, Status::kOk);
  paused_ = false;
  for (const auto& [number, letter] : waiting_) Post(number);
}

void Outbox::Post(int number) {
  TheLink().Request("room.send", waiting_.at(number).body, [weak = weak_from_this(), number](const Answer& answer) {
    const auto self = weak.lock();
    // After a network failure the letter stays in waiting_, for Resume to settle or post again.
    if (self && answer.status != Status::kNetwork) self->Settle(number, answer.status);
  });
}

void Outbox::Settle(int number, Status status) {
  // Taken out before the callback runs, so a second answer for the same number finds nothing.
  const auto letter = waiting_.extract(number);
  if (letter && letter.mapped().on_sent) letter.mapped().on_sent(status, number);
}

}  // namespace kestrune::sdk
