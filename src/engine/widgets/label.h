// Shows a text in its node's rectangle; outside a canvas, in the world. SetText never reads markup, so it is safe for
// whatever another player or the network sends. SetRichText is for our own texts: see rich_text.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/widgets/graphic.h"

namespace kestrune {

class Label final : public Graphic {
 public:
  explicit Label(TextStyle style = {}, std::string text = {})
      : Graphic(kWhite), style_(style), text_(std::move(text)) {}

  // As it was set, with any markup.
  const std::string& text() const { return text_; }
  // As the player reads it.
  std::string plain_text() const;
  void SetText(std::string text);
  void SetRichText(std::string markup);
  void SetSprites(std::vector<Sprite> sprites) { Change(sprites_, std::move(sprites)); }

  const TextStyle& style() const { return style_; }
  void SetStyle(TextStyle style) { Change(style_, style); }

  // For a text field: see TextBlock.
  void SetCaret(std::optional<int> byte, bool shown);

  void Draw(DrawContext& context) override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    block_.reset();
  }
  std::vector<TextRun> Runs() const;

  TextStyle style_;
  std::string text_;
  bool rich_ = false;
  std::vector<Sprite> sprites_;
  std::optional<int> caret_;
  bool caret_shown_ = false;
  // Made when first drawn and kept while nothing changes, so that the renderer can keep its pixels.
  std::shared_ptr<const TextBlock> block_;
};

}  // namespace kestrune
