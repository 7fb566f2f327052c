/*
 * Puts the real-time room service before the game and ties it to the link. Creating or joining
 * goes through BeginStay, which leaves the present room and makes a new RoomStay; from then on,
 * link events, ticks and room events are forwarded to that stay. Sends go to the stay's outbox
 * after a check of the room id, and incoming messages come back from the stay through Deliver. The
 * helper class offers creation with plain arguments in place of a built RoomConfig.
 */
#include "sdk/rooms/real_time_multiplayer.h"

#include "sdk/rooms/invitations.h"
#include "wire/rooms.h"

namespace kestrune::sdk {
namespace {

using Service = RealTimeMultiplayer;
using Config = std::shared_ptr<RoomConfig>;
using Criteria = std::optional<std::shared_ptr<AutoMatchCriteria>>;
using Client = const Value&;
using Id = const std::string&;
using Data = const bridge::Bytes&;

// Message numbers start at 1, so this cannot be mistaken for one.
constexpr int kNotSent = -1;

// Without criteria the config holds a null pointer, which Create reads as no strangers.
RoomConfig WithOpponents(bridge::Texts opponents, std::uint32_t variant, const Criteria& criteria, int size) {
  RoomConfig config;
  config.invitees = std::move(opponents);
  config.variant = variant;
  config.criteria = criteria.value_or(nullptr);
  config.size = size;
  return config;
}

void SetListeners(RoomConfig& config, Value update, Value status, Value message, Value connection, int retry_seconds) {
  config.update_listener = std::move(update);
  config.status_listener = std::move(status);
  config.message_listener = std::move(message);
  config.connection_listener = std::move(connection);
  config.retry_seconds = retry_seconds;
}

}  // namespace

// The handlers set up by Listen and InstallHelper hold a bare `this`, so the service has to
// outlive them. The entry point's function holds a shared pointer to it.
void RealTimeMultiplayer::Install() {
  RoomConfig::Install();
  const auto service = std::make_shared<Service>();
  SdkClass("games.Games").AddField("RealTimeMultiplayer", service);
  service->Listen();
  service->InstallHelper();
  bridge::DefineEntryPoint("msgsndn", "SetRealTimeMsgCallback", std::function([service](NativeCallback callback) {
                             service->native_callback_ = std::move(callback);
                           }));
}

void RealTimeMultiplayer::Bind(bridge::MethodTable<Service>& methods) {
  // Only creation tells the two kinds of room apart. Joining and leaving do the same under either
  // name.
  for (const bool endless : {false, true}) {
    methods
        .Add(endless ? "createEndlessRoom" : "create",
             [endless](Service& self, Client, const Config& config, bool automatch) {
               self.Create(*config, automatch, endless);
             })
        .Add(endless ? "joinEndlessRoom" : "join",
             [](Service& self, Client, const Config& config) { return self.Join(*config); })
        .Add(endless ? "leaveEndlessRoom" : "leave",
             [](Service& self, Client, const Value& listener, Id room) { self.Leave(listener, room); });
  }
  methods
      .Add("declineInvitation",
           [](Service&, Client, Id invitation) {
             return Ask("room.decline", {{"invitation", invitation}});
           })
      .Add("forceRoomConnect",
           [](Service&, Client, Id room) {
             // Nothing is returned and the answer is not looked at; the game hears of the start
             // through a room event.
             TheLink().Request("room.start", {{"room", room}});
           })
      .Add("kickParticipants", [](Service&, Client, Id room, const Value& participants) {
        TheLink().Request("room.kick", {{"room", room}, {"participants", TextsOf(participants)}});
      });
  BindSends(methods);
}

// The variants differ in the addressee, in reliability and in whether a listener hears of the
// outcome. They all return what Send returns. The one for the game server takes no room, so it
// uses the current id, which is empty outside a room and makes Send return -1.
void RealTimeMultiplayer::BindSends(bridge::MethodTable<Service>& methods) {
  methods
      .Add("sendReliableMessageToGameServer",
           [](Service& self, Client, Data data) { return self.Send(self.room_id(), wire::kToServer, data, true); })
      .Add("sendMessageToRoom",
           [](Service& self, Client, Data data, Id room) { return self.Send(room, wire::kToAll, data, true); })
      .Add("sendMessageToRoom", [](Service& self, Client, const Value& listener, Data data, bool reliable,
                                   Id room) { return self.Send(room, wire::kToAll, data, reliable, listener); })
      .Add("sendReliableMessageToOthers",
           [](Service& self, Client, Data data, Id room) { return self.Send(room, wire::kToOthers, data, true); })
      .Add("sendUnreliableMessageToOthers",
           [](Service& self, Client, Data data, Id room) { return self.Send(room, wire::kToOthers, data, false); })
      .Add("sendReliableMessage", [](Service& self, Client, const Value& listener, Data data, Id room,
                                     Id to) { return self.Send(room, to, data, true, listener); })
      .Add("sendUnreliableMessage",
           [](Service& self, Client, Data data, Id room, Id to) { return self.Send(room, to, data, false); });
}

// Subscribes once for the life of the service, not once per room. The handlers look at stay_ when
// they run, so they reach whichever stay is current and do nothing when there is none.
void RealTimeMultiplayer::Listen() {
  Link& link = TheLink();
  // The copy keeps the stay alive through a listener that leaves it.
  const auto forward = [this](void (RoomStay::*method)()) {
    return [this, method] {
      if (const auto stay = stay_) std::invoke(method, stay);
    };
  };
  subscriptions_.push_back(link.OnTick.Subscribe(forward(&RoomStay::Tick)));
  subscriptions_.push_back(link.OnDown.Subscribe(forward(&RoomStay::LoseLink)));
  subscriptions_.push_back(link.OnSignedOut.Subscribe(forward(&RoomStay::Disconnect)));
  subscriptions_.push_back(link.OnUp.Subscribe([this] { LinkUp(); }));
  link.OnEvent("room.event", [this](const Json& event) {
    // No copy is needed here, because Hear queues calls for a later Tick and runs no listener that
    // could replace stay_.
    if (stay_) stay_->Hear(event);
  });
}

void RealTimeMultiplayer::InstallHelper() {
  bridge::DefineClass("com.quorvane.example.games.pluginsupport.RtmpUtils")
      .On("create",
          [this](Client, bridge::Texts opponents, std::uint32_t variant, const Criteria& criteria, Value update,
                 Value status, Value message, int size, int timeout_seconds, Value connection, int retry_seconds) {
            RoomConfig config = WithOpponents(std::move(opponents), variant, criteria, size);
            SetListeners(config, update, status, message, connection, retry_seconds);
            config.timeout_seconds = timeout_seconds;
            // This form has no automatch argument, so the presence of criteria stands for it.
            Create(config, criteria.has_value(), false);
          })
      .On("createendless",
          [this](Client, bridge::Texts opponents, std::uint32_t variant, const Criteria& criteria, Value update,
                 Value status, Value message, bool automatch, int size, Value connection, int retry_seconds) {
            RoomConfig config = WithOpponents(std::move(opponents), variant, criteria, size);
            SetListeners(config, update, status, message, connection, retry_seconds);
            // No time-out is passed in this form, so timeout_seconds keeps its default of 0.
            Create(config, automatch, true);
          });
}

void RealTimeMultiplayer::Create(const RoomConfig& config, bool automatch, bool endless) {
  // Zeros for missing criteria let the sums below work without a special case.
  const AutoMatchCriteria strangers = config.criteria ? *config.criteria : AutoMatchCriteria(0, 0, 0);
  // The player counts as one of those named. With two invitees and criteria of 1 to 3 strangers,
  // `named` is 3, the size 6 and the least 4. A size set in the config replaces the 6 but leaves
  // the 4 as it is.
  const std::int64_t named = 1 + std::ssize(config.invitees);
  BeginStay(config).Enter("room.create",
                          {{"variant", config.variant},
                           {"size", config.size != 0 ? config.size : named + strangers.max},
                           {"least", named + strangers.min},
                           {"timeout", config.timeout_seconds},
                           {"automatch", automatch},
                           {"endless", endless},
                           {"mask", strangers.mask},
                           {"guests", config.invitees}},
                          "onRoomCreated", {});
}

// The game hears of the outcome twice: the update listener gets "onJoinedRoom" from the stay, and
// the pending result is resolved by the callback. Enter runs that callback even if the stay has
// been dropped meanwhile, so the result does not stay open.
Value RealTimeMultiplayer::Join(const RoomConfig& config) {
  const auto pending = std::make_shared<PendingResult>();
  // An invitation id takes precedence; a short code set beside it is not sent.
  const bool invited = !config.invitation_id.empty();
  BeginStay(config).Enter(invited ? "room.accept" : "room.join",
                          invited ? Json{{"invitation", config.invitation_id}} : Json{{"code", config.short_code}},
                          "onJoinedRoom", [pending](const Answer& answer) { pending->Resolve(Result(answer)); });
  return pending;
}

// The old stay leaves before it is replaced, which keeps the device in one room at most. If the
// old one was still waiting to enter, its weak pointer expires here and Enter gives the seat back
// when the answer comes. The message listener is bound now, so the stay supplies just the data,
// the reliability and the sender.
RoomStay& RealTimeMultiplayer::BeginStay(const RoomConfig& config) {
  if (stay_) stay_->Leave();
  stay_ = std::make_shared<RoomStay>(config, std::bind_front(&Service::Deliver, this, config.message_listener));
  return *stay_;
}

void RealTimeMultiplayer::Leave(const Value& listener, const std::string& room) {
  // stay_ is cleared before Leave runs, and the temporary keeps the stay alive until the call
  // returns.
  if (stay_ && room_id() == room) std::exchange(stay_, nullptr)->Leave();
  // The listener is told kOk even if the device was not in that room, and without waiting for the
  // server.
  TheLink().Later([listener, room] { listener.Call("onLeftRoom", static_cast<int>(Status::kOk), room); });
}

int RealTimeMultiplayer::Send(const std::string& room, const std::string& to, const bridge::Bytes& data, bool reliable,
                              const Value& listener) {
  // room_id() is empty without a stay and until the server has let the device in. A match with a
  // non-empty id therefore proves that stay_ is set and has entered, as the next line needs.
  if (room.empty() || room != room_id()) return kNotSent;
  return stay_->outbox()->Send(to, data, reliable, [listener, room](Status status, int number) {
    if (!listener.null()) listener.Call("onRealTimeMessageSent", static_cast<int>(status), number, room);
  });
}

// By one way only, since the game does not weed out doubles.
void RealTimeMultiplayer::Deliver(const Value& listener, const bridge::Bytes& data, bool reliable,
                                  const std::string& sender) const {
  // Tested for each message, so a callback set while in a room takes over from the next message
  // on.
  if (native_callback_) return native_callback_(data.data(), reliable, sender.c_str(), static_cast<int>(data.size()));
  if (listener.null()) return;
  const auto message = std::make_shared<bridge::Proxy>("RealTimeMessage");
  // The getters hold copies, so the game may keep the message after this call.
  message->On("getMessageData", [data] { return data; })
      .On("isReliable", [reliable] { return reliable; })
      .On("getSenderParticipantId", [sender] { return sender; });
  listener.Call("onRealTimeMessageReceived", message);
}

void RealTimeMultiplayer::LinkUp() {
  // A seat that this device has given up while away, or has held before a restart, need not be kept for it.
  const std::string held = TheLink().welcome().value("room", "");
  // If the server still holds "r1" while the stay is in "r2", or there is no stay, "r1" is given
  // up. If both name the same room, the seat is kept and Resume takes it up again.
  if (!held.empty() && held != room_id()) TheLink().Request("room.leave", {{"room", held}});
  if (stay_) stay_->Resume();
}

}  // namespace kestrune::sdk
