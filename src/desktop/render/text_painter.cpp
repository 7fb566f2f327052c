/*
 * Lays out a text with Pango and paints it with Cairo into a bitmap just large enough for what
 * shows. Layout shapes the text at full size, shrinks it step by step until it fits, and as a last
 * resort cuts it with an ellipsis. PaintText then draws from the bottom up: shadow, outline,
 * sprites, letters, caret. TextWidth goes through the same layout, so measured and painted widths
 * agree. Places are in pixels with y down, and those in the text are counted in bytes.
 */
#include "desktop/render/text_painter.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "desktop/render/cairo_surface.h"
#include "engine/utf8.h"

namespace kestrune {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
// With (1 + 0.72) / 2 = 0.86 em from the top of a line's em to its baseline, capitals reach from
// 0.14 to 0.86 em and so stand in the middle.
constexpr float kCapitalHeight = 0.72f;
constexpr float kCaretWidth = 0.07f;

constexpr float kShrinkStep = 0.94f;
constexpr int kLargestSide = 4096;
// Text from the network can be of any length. Laying out much more stalls the frame and overflows Pango's integers.
constexpr int kMostCharacters = 4000;

// Pango counts in 1024ths of a pixel: 1.5 pixels are 1536 units.
int ToPango(float pixels) { return static_cast<int>(std::lround(pixels * PANGO_SCALE)); }
float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }
float Share(Align align) { return align == Align::kStart ? 0 : align == Align::kCentre ? 0.5f : 1; }
void SetSource(cairo_t* pen, Rgba colour) { cairo_set_source_rgba(pen, colour.r, colour.g, colour.b, colour.a); }

// A text laid out at the largest size at which it fits its box.
class Layout {
 public:
  // Keeps a reference to the text, and `sprites` points into its runs, so the block has to outlive
  // the layout.
  Layout(const TextBlock& text, Vec2 box, float scale) : text_(text), box_(box), em_(text.style.size * scale) {
    const CHandle<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // With no hinting and no rounding of positions, widths keep their fractions and grow evenly
    // with the size.
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    layout_.reset(pango_layout_new(context.get()));

    // Indexed by the value of Align, so the order here has to follow that enum.
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(get(), kAlignments[static_cast<int>(text.style.horizontal)]);
    if (text.style.wrap) pango_layout_set_width(get(), ToPango(box.x));
    Fit();
  }

  PangoLayout* get() const { return layout_.get(); }
  float em() const { return em_; }
  float width() const { return FromPango(Extent().width); }

  // Where the layout's own origin goes in the box.
  Vec2 Origin() const {
    const PangoRectangle extent = Extent();
    // An aligned layout can begin to the right of its own origin, so that distance is taken off.
    float x = (box_.x - FromPango(extent.width)) * Share(text_.style.horizontal) - FromPango(extent.x);
    // A text with a caret that is too wide slides left until the caret stands a quarter of an em
    // inside the right edge, but never right of its start. In a box of 100 with an em of 20, a
    // caret at 130 gives -35, and one at 40 gives 0.
    if (text_.caret && FromPango(extent.width) > box_.x) x = std::min(0.f, box_.x - em_ / 4 - Baseline(*text_.caret).x);
    const float ascent = (1 + kCapitalHeight) / 2 * em_;
    const float baseline = (box_.y - Height()) * Share(text_.style.vertical) + ascent;
    // The baseline falls on a whole pixel. One line of 20 pixels centred in a box of 40 has it at
    // 10 + 17.2, rounded to 27.
    return {x, std::round(baseline) - FromPango(pango_layout_get_baseline(get()))};
  }

  // The point on the baseline before a byte of the text.
  Vec2 Baseline(int byte) const {
    int line = 0;
    pango_layout_index_to_line_x(get(), byte, false, &line, nullptr);
    PangoRectangle place{};
    pango_layout_index_to_pos(get(), byte, &place);
    // Shape sets every line to the same absolute height, so later baselines follow from the first.
    return {FromPango(place.x),
            FromPango(pango_layout_get_baseline(get())) + static_cast<float>(line) * kLineHeight * em_};
  }

  std::vector<std::pair<int, const Sprite*>> sprites;  // With their bytes in the text.

 private:
  void Fit() {
    const float least = em_ * text_.style.least_scale;
    Shape();
    // A text being edited keeps its size and is not cut; Origin slides it instead.
    if (text_.caret) return;
    // From 20 pixels with a least scale of 0.8, the sizes tried are 20, 18.8, 17.7, 16.6 and 16.
    // Below one pixel there is no further shrinking.
    while (!Fits() && em_ > std::max(least, 1.f)) {
      em_ = std::max(em_ * kShrinkStep, least);
      Shape();
    }
    if (Fits()) return;
    pango_layout_set_width(get(), ToPango(box_.x));
    pango_layout_set_wrap(get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(get(), PANGO_ELLIPSIZE_END);
    // Pango counts 1.2 em for every line, Height only 1 em for the first, so the difference is
    // added: two lines of 20 pixels fill a box of 44, but are 48 to Pango. A height of 0 allows a
    // single line.
    pango_layout_set_height(get(), text_.style.wrap ? ToPango(box_.y + (kLineHeight - 1) * em_) : 0);
  }

  bool Fits() const { return FromPango(Extent().width) <= box_.x && Height() <= box_.y; }
  float Height() const { return em_ * (1 + kLineHeight * static_cast<float>(pango_layout_get_line_count(get()) - 1)); }
  PangoRectangle Extent() const {
    PangoRectangle extent{};
    pango_layout_get_extents(get(), nullptr, &extent);
    return extent;
  }

  // Runs again for every size tried, since the line height and the room for sprites are measured
  // in ems too.
  void Shape() {
    const CHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    const bool title = text_.style.font == Font::kTitle;
    pango_font_description_set_family(font.get(), title ? "Cherry Bomb,Dosis,DejaVu Sans" : "Dosis,DejaVu Sans");
    pango_font_description_set_weight(font.get(), title ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), em_ * PANGO_SCALE);
    pango_layout_set_font_description(get(), font.get());

    const CHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(ToPango(kLineHeight * em_)));
    std::string joined;
    sprites.clear();
    for (const TextRun& run : text_.runs) {
      const auto start = static_cast<guint>(joined.size());
      if (run.sprite) sprites.emplace_back(start, &run.sprite);
      // The object replacement character holds a sprite's place, and its shape attribute gives it
      // the room of a square em.
      joined += run.sprite ? "\uFFFC" : run.text;
      for (PangoAttribute* attribute : AttributesOf(run)) {
        attribute->start_index = start;
        attribute->end_index = static_cast<guint>(joined.size());
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(attributes.get(), attribute);
      }
    }
    // Cut between characters, as cutting at a byte could leave half of one and make the text
    // invalid UTF-8.
    joined.resize(CharacterOffset(joined, kMostCharacters));
    std::erase_if(sprites, [&](const auto& sprite) { return sprite.first >= std::ssize(joined); });
    pango_layout_set_text(get(), joined.data(), static_cast<int>(joined.size()));
    pango_layout_set_attributes(get(), attributes.get());
  }

  std::vector<PangoAttribute*> AttributesOf(const TextRun& run) const {
    std::vector<PangoAttribute*> attributes;
    if (run.bold) attributes.push_back(pango_attr_weight_new(PANGO_WEIGHT_ULTRABOLD));
    if (run.struck) attributes.push_back(pango_attr_strikethrough_new(true));
    if (run.colour) {
      const glm::u16vec4 colour(glm::clamp(*run.colour, 0.f, 1.f) * 65535.f);
      attributes.push_back(pango_attr_foreground_new(colour.r, colour.g, colour.b));
      attributes.push_back(pango_attr_foreground_alpha_new(std::max<guint16>(colour.a, 1)));  // 0 means "unset".
    }
    if (run.sprite) {
      // Reaches from 0.86 em above the baseline to 0.14 below it; PaintSprites and the caret use
      // the same top.
      const PangoRectangle square{0, -ToPango((1 + kCapitalHeight) / 2 * em_), ToPango(em_), ToPango(em_)};
      attributes.push_back(pango_attr_shape_new(&square, &square));
    }
    return attributes;
  }

  const TextBlock& text_;
  Vec2 box_;
  float em_;
  CHandle<PangoLayout, g_object_unref> layout_;
};

// The letters grown by `outline`, as one shape in one colour.
void PaintSilhouette(cairo_t* pen, const Layout& layout, Vec2 offset, float outline, Rgba colour) {
  // Stroke and fill overlap, so both are drawn opaque into a group, which is then painted once at
  // the colour's alpha. Painted directly, a translucent colour would be darker where they meet.
  cairo_push_group(pen);
  cairo_move_to(pen, offset.x, offset.y);
  pango_cairo_layout_path(pen, layout.get());
  SetSource(pen, WithAlpha(colour, 1));
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  // A stroke lies half on each side of the contour, so twice the width grows the letter by
  // `outline`.
  cairo_set_line_width(pen, 2 * outline);
  cairo_stroke_preserve(pen);
  cairo_fill(pen);
  cairo_pop_group_to_source(pen);
  cairo_paint_with_alpha(pen, colour.a);
}

void PaintSprites(cairo_t* pen, const Layout& layout, ArtLibrary& art) {
  for (const auto& [byte, sprite] : layout.sprites) {
    const auto* name = std::get_if<std::string>(&sprite->source());
    // A sprite from any other source leaves its room in the text blank.
    if (!name) continue;
    const Bitmap picture = art.Paint(*name, glm::ivec2(std::ceil(layout.em())));
    const Vec2 corner = layout.Baseline(byte) - Vec2(0, (1 + kCapitalHeight) / 2 * layout.em());
    cairo_set_source_surface(pen, SurfaceOf(picture).get(), corner.x, corner.y);
    cairo_paint(pen);
    SetSource(pen, kBlack);  // Lets go of the picture's pixels.
  }
}

}  // namespace

float TextWidth(const TextBlock& text, Vec2 box, float scale) { return Layout(text, box, scale).width(); }

Bitmap PaintText(const TextBlock& text, Vec2 box, float scale, ArtLibrary& art) {
  const TextStyle& style = text.style;
  const Layout layout(text, box, scale);
  const float pixels_per_unit = layout.em() / style.size;  // The outline and shadow shrink with the letters.
  const float outline = style.outline * pixels_per_unit;
  // The style's offset has y up, Cairo's has y down.
  const Vec2 shadow = style.shadow_offset * Vec2(1, -1) * pixels_per_unit;
  const Vec2 origin = layout.Origin();

  PangoRectangle ink{};
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  const Vec2 margin = glm::abs(shadow) + outline + 2.f;
  const Vec2 ink_corner = origin + Vec2(ink.x, ink.y);
  // A caret can stand outside the ink, or in a text with none, so the whole box is taken.
  const Rect area = text.caret ? Rect{Vec2(0), box} : Rect{ink_corner, ink_corner + Vec2(ink.width, ink.height)};
  const glm::ivec2 corner(glm::floor(area.min - margin));
  Bitmap painted(glm::clamp(glm::ivec2(glm::ceil(area.max + margin)) - corner, 1, kLargestSide));
  // Where the bitmap goes from the box's corner; negative when the margin reaches outside the box.
  painted.offset = corner;

  const CairoPen owned_pen = PenOn(painted);
  cairo_t* const pen = owned_pen.get();
  // From here on, the pen's zero is the layout's own origin, as Baseline and the silhouettes
  // expect.
  cairo_translate(pen, origin.x - static_cast<float>(corner.x), origin.y - static_cast<float>(corner.y));
  if (style.shadow_colour.a > 0) PaintSilhouette(pen, layout, shadow, outline, style.shadow_colour);
  if (outline > 0) PaintSilhouette(pen, layout, Vec2(0), outline, style.outline_colour);
  PaintSprites(pen, layout, art);
  // Applies to the letters of runs that have no colour of their own.
  SetSource(pen, style.colour);
  cairo_move_to(pen, 0, 0);
  pango_cairo_show_layout(pen, layout.get());
  if (text.caret && text.caret_shown) {
    const Vec2 foot = layout.Baseline(*text.caret);
    cairo_rectangle(pen, foot.x, foot.y - (1 + kCapitalHeight) / 2 * layout.em(), kCaretWidth * layout.em(),
                    layout.em());
    cairo_fill(pen);
  }
  return painted;
}

}  // namespace kestrune
