#include "server/rooms/kept_event.h"

#include <gtest/gtest.h>

namespace kestrune::server {
namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Rooms of different kinds, each with its own vocabulary or none, keep their messages in turn: each must come back as
// it was, packed against its own vocabulary and not the one that the message before it was packed against.
TEST(KeptEvent, GivesBackEachMessageWhateverVocabularyTheOneBeforeItHad) {
  const std::string board = R"({"tip":13,"playerdata":[{"playerid":"a","color":1},{"playerid":"b","color":2}]})";
  const std::string chat = R"({"chatmessage":"","emoji":0,"emojito":""})";
  // Same size and content as `board` but for one byte, so that a dictionary taken by its size alone would be wrong.
  std::string other_board = board;
  other_board[2] = 'T';
  const struct {
    std::string_view vocabulary;
    std::string text;
  } kCases[] = {
      {board, R"({"tip":7,"playerdata":[{"playerid":"a","color":1}]})"},
      {other_board, board},
      {chat, R"({"chatmessage":"hello","emoji":3,"emojito":"b"})"},
      {"", "no vocabulary"},
      {board, ""},
      {board, std::string(3000, 'x')},
  };
  std::vector<std::shared_ptr<const KeptEvent>> kept;
  for (const auto& [vocabulary, text] : kCases) kept.push_back(KeptEvent::Message("p", AsBytes(text), true, vocabulary));
  for (std::size_t i = 0; i < kept.size(); ++i)
    EXPECT_EQ(kept[i]->Told(), MessageEvent("p", AsBytes(kCases[i].text), true)) << i;
}

}  // namespace
}  // namespace kestrune::server
