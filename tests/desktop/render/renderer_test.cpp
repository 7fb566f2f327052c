#include <optional>
#include <set>

#include "desktop/render/offscreen.h"
#include "desktop/render/quality.h"
#include "desktop/render/render_target.h"
#include "desktop/render/texture_cache.h"
#include "engine/widgets/clip.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/mesh_builder.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/particle_system.h"
#include "support/interface_test.h"

namespace kestrune {
namespace {

constexpr Rgba kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr int kUnitsPerPixel = 4;
constexpr glm::ivec2 kPicture = glm::ivec2(Screen::kLayout) / kUnitsPerPixel;

MATCHER_P(Is, expected, "") { return glm::distance(Vec3(arg), Vec3(expected)) < 0.08f; }

class Rendering : public InterfaceTest {
 protected:
  void Render() { picture = offscreen.renderer.Capture(device.Draw(), kPicture); }
  Rgba At(Vec2 point) const {
    const glm::ivec2 pixel = glm::ivec2(point) / kUnitsPerPixel;
    return picture.ColourAt(pixel.x, picture.size.y - 1 - pixel.y);
  }
  Rgba Seen(Vec3 point) const { return At(Camera::Main()->WorldToScreen(point)); }
  // Round everything that is not black, in screen units.
  Rect Ink() const {
    Rect ink{Screen::kLayout, Vec2(0)};
    for (float y = 0; y < Screen::kLayout.y; y += kUnitsPerPixel) {
      for (float x = 0; x < Screen::kLayout.x; x += kUnitsPerPixel) {
        if (Vec3(At({x, y})) != Vec3(0)) ink = {glm::min(ink.min, {x, y}), glm::max(ink.max, {x, y})};
      }
    }
    return ink;
  }

  // A white floor under a red box, which throws its shadow towards +x.
  Material& BuildWorld() {
    NewNode().SetPosition({0, 9, -6}).LookAt(Vec3(0)).Add<Camera>();
    sun = &NewNode().LookAt({1, -1, 0});
    sun->Add<Light>(Lighting{.key = Rgba(0.8f), .sky = Rgba(0.3f), .shadow_strength = 1});
    const MeshBuilder floor, box;
    floor.Disc(8);
    box.Paint(kRed).At(0, 2, 0).Turned(0, 20, 0).Box(Vec3(1));
    NewNode().Add<MeshRenderer>(floor.Build());
    return NewNode().Add<MeshRenderer>(box.Build()).material();
  }

  Offscreen offscreen{kPicture};
  Bitmap picture;
  Node* sun = nullptr;  // The light's, once there is a world.
};

// The renderer draws into the window only what changed since the frame that it shows, whether the window keeps its
// picture from one draw to the next, loses it with each swap, or is swapped only for a frame drawn whole and otherwise
// shows only what changed.
class Presenting : public Rendering, public testing::WithParamInterface<Renderer::Window> {
 protected:
  Renderer& renderer() {
    if (GetParam() == Renderer::Window::kKeepsPicture) return offscreen.renderer;
    if (!other_) other_.emplace(FindAssets(), GetParam());
    return *other_;
  }
  // After a frame: whether it was drawn, and then that the window shows what a picture of it drawn whole would.
  bool Present() {
    if (!Draw()) return false;
    ExpectShownAsDrawnWhole();
    return true;
  }
  // The share of the window that a change makes the renderer draw again, or 0 if it draws nothing.
  float Redrawn(const std::function<void()>& change) {
    change();
    RunFrames();
    if (!Draw()) {
      // Drawn whole by a renderer of its own, which leaves what this one has kept as it was.
      EXPECT_EQ(screen_.pixels, Renderer(FindAssets()).Capture(device.Draw(), kPicture).pixels)
          << "what the window goes on showing";
      return 0;
    }
    redrawn = renderer().stats();
    const int whole = kPicture.x * kPicture.y;
    const float share = static_cast<float>(redrawn.drawn_pixels) / whole;
    // Drawn in part: a window that keeps what it shows has only that part copied into it.
    if (share < 1) {
      const bool copied_whole = GetParam() == Renderer::Window::kLosesPicture;
      EXPECT_EQ(redrawn.copied_pixels, copied_whole ? whole : redrawn.drawn_pixels)
          << "what was copied into the window";
      EXPECT_EQ(renderer().changed_areas().empty(), copied_whole) << "where the window is said to have changed";
    }
    ExpectShownAsDrawnWhole();
    return share;
  }
  RenderStats redrawn;  // Of the last change that Redrawn drew.

 private:
  // Draws the next frame and shows it as such a window would, in `screen_`. A swap leaves the window's own picture
  // with something that no frame has.
  bool Draw() {
    if (!renderer().Draw(device.Draw(), kPicture)) return false;
    const Bitmap drawn = ReadPixels(0, kPicture);
    const std::span<const Rect> areas = renderer().changed_areas();
    if (GetParam() == Renderer::Window::kShowsInPart && !areas.empty()) {
      for (const Rect& area : areas) {
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
          for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
            screen_.at(x, kPicture.y - 1 - y) = drawn.at(x, kPicture.y - 1 - y);
        }
      }
      return true;
    }
    screen_ = drawn;
    if (GetParam() != Renderer::Window::kKeepsPicture) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glClearColor(1, 0, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    return true;
  }
  // Leaves the next frame to be drawn in part again.
  void ExpectShownAsDrawnWhole() {
    picture = renderer().Capture(device.Draw(), kPicture);  // Which makes the next frame be drawn whole.
    EXPECT_EQ(screen_.pixels, picture.pixels) << "what the window shows";
    EXPECT_TRUE(Draw());
  }

  std::optional<Renderer> other_;
  Bitmap screen_;  // What the window shows.
};

INSTANTIATE_TEST_SUITE_P(Windows, Presenting,
                         testing::Values(Renderer::Window::kKeepsPicture, Renderer::Window::kLosesPicture,
                                         Renderer::Window::kShowsInPart),
                         [](const auto& window) {
                           switch (window.param) {
                             case Renderer::Window::kKeepsPicture: return "KeepingItsPicture";
                             case Renderer::Window::kLosesPicture: return "LosingItsPicture";
                             case Renderer::Window::kShowsInPart: return "ShownInPart";
                           }
                           return "";
                         });

TEST_F(Rendering, FillsAndClipsImagesInOneCallEach) {
  const auto square = [&](Node& parent, float x, Fill::Method method, float fill) {
    Image& image = parent.AddChild("Image").SetPosition(x, 0).SetSize(Vec2(200)).Add<Image>(Sprite(), kRed);
    image.SetFillMethod(method);
    image.SetFill(fill);
  };
  for (int copy = 0; copy < 20; ++copy) square(canvas, -400, Fill::Method::kFromLeft, 0.5f);
  square(canvas, 400, Fill::Method::kClockwise, 0.25f);
  Node& window = canvas.AddChild("Window").SetSize({200, 60});
  window.Add<Clip>();
  square(window, 0, Fill::Method::kFromBottom, 1);
  Render();

  for (const Vec2 shown : {Vec2(-450, 0), Vec2(450, 50), Vec2(0, 20)}) EXPECT_THAT(At(kMiddle + shown), Is(kRed));
  for (const Vec2 hidden : {Vec2(-350, 0), Vec2(450, -50), Vec2(350, 50), Vec2(0, 50)}) {
    EXPECT_THAT(At(kMiddle + hidden), Is(kBlack));
  }
  EXPECT_EQ(offscreen.renderer.stats().draw_calls, 3);
}

// The tutorial's overlay: dark all over but for a hole, of half extents in screen heights, whatever its shape.
TEST_F(Rendering, TheSpotlightDarkensAllButItsHole) {
  auto material = std::make_shared<Material>("spotlight", Blend::kAlpha);
  canvas.AddChild("Veil").Stretch().Add<Image>(Sprite(), kRed).SetMaterial(material);
  const Vec2 centre = kMiddle + Vec2(300, -100);
  material->SetVector("_Center", Vec4(centre / Screen::kLayout, 0, 0));
  material->SetFloat("_AspectRatio", Screen::kLayout.x / Screen::kLayout.y);
  for (const float shape : {0.f, 0.4f, 1.f}) {
    material->SetFloat("_ShapeLerp", shape);
    for (const float size : {0.1f, 0.2f}) {
      material->SetFloat("_RectWidth", size);
      material->SetFloat("_RectHeight", size);
      Render();
      const float inside = 0.8f * size * Screen::kLayout.y;
      EXPECT_THAT(At(centre), Is(kBlack)) << shape << ' ' << size;
      EXPECT_THAT(At(centre + Vec2(inside * 0.7f, 0)), Is(kBlack)) << shape << ' ' << size;
      EXPECT_THAT(At(centre + Vec2(0, inside * 1.8f)), Is(kRed)) << shape << ' ' << size;  // Past the soft edge.
      EXPECT_THAT(At(Vec2(40)), Is(kRed)) << shape << ' ' << size;
    }
  }
  material->SetFloat("_RectWidth", -1);
  material->SetFloat("_RectHeight", -1);
  Render();
  EXPECT_THAT(At(centre), Is(kRed));
  material->SetFloat("_RectWidth", 5);
  material->SetFloat("_RectHeight", 5);
  Render();
  EXPECT_THAT(At(Vec2(40)), Is(kBlack));
}

TEST_F(Rendering, ASlicedSpriteKeepsItsCornersAndAMissingOneIsLoggedOnce) {
  Image& image = canvas.AddChild("Wide").SetSize({1600, 800}).Add<Image>(Sprite("kit/row"));
  const Vec2 near_corner = kMiddle + Vec2(-770, 370);
  Render();
  EXPECT_THAT(At(near_corner), Is(kBlack));
  image.SetSprite(image.sprite().Sliced(Insets::All(28)));
  Render();
  EXPECT_THAT(At(near_corner), testing::Not(Is(kBlack)));

  image.SetOverrideSprite(Sprite("no/such"));
  for (int i = 0; i < 2; ++i) Render();
  EXPECT_THAT(At(kMiddle), Is(kBlack));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Rendering, TextIsCentredAndStaysInsideItsRectangleHoweverLong) {
  Node& node = canvas.AddChild("Text").SetSize({600, 240});
  Label& label = node.Add<Label>(TextStyle{.size = 100}, "HELLO");
  Render();
  EXPECT_LT(glm::distance(Ink().centre(), kMiddle), 3 * kUnitsPerPixel);

  const std::string texts[] = {std::string(500, 'W'), "one two three four five six seven eight nine",
                               "WWWWWWWWWW\n1\n2\n3\n4\n5\n6\n7\n8", std::string(1'000'000, 'W')};
  for (const std::string& text : texts) {
    label.SetText(text);
    Render();
    EXPECT_EQ(Ink().Intersection(node.WorldRect()), Ink()) << text.size();
    EXPECT_GT(Ink().size().x, 400) << text.size();
  }
}

TEST_F(Rendering, ALargePictureSurvivesBeingHiddenButLeftoversDoNotPileUp) {
  TextureCache cache;
  const auto draw_frame = [&](const std::string& name, glm::ivec2 size) {
    cache.BeginFrame();
    return std::weak_ptr(cache.Get({.art = name}, [&] { return Bitmap(size); }).texture);
  };
  const auto backdrop = draw_frame("backdrop", {1280, 720});
  const auto banner = draw_frame("banner", {1100, 360});
  for (int frame = 0; frame < 10; ++frame) cache.BeginFrame();
  EXPECT_FALSE(backdrop.expired());

  // A window's edge is dragged.
  for (int frame = 0; frame < 60; ++frame) draw_frame(std::to_string(frame), {1100, 360});
  EXPECT_TRUE(banner.expired());
}

TEST_F(Rendering, ASmallPictureIsKeptWhileWhatItShowsLivesAndNoLonger) {
  TextureCache cache;
  auto text = std::make_shared<const TextBlock>();
  const std::weak_ptr<const TextBlock> held = text;
  int paints = 0;
  const auto draw_frame = [&] {
    cache.BeginFrame();
    cache.Get({.object = text}, [&] {
      ++paints;
      return Bitmap({60, 30});
    });
  };
  draw_frame();
  // A seat's look comes back after some turns; its label has kept its text all the while.
  for (int frame = 0; frame < 3000; ++frame) cache.BeginFrame();
  draw_frame();
  EXPECT_EQ(paints, 1);

  text.reset();
  for (int frame = 0; frame < 60; ++frame) cache.BeginFrame();  // Within a second.
  EXPECT_TRUE(held.expired());
}

// Equal texts share a picture, so one that differs in any way must not.
TEST_F(Rendering, TextsThatDifferOnlyInTheirLookArePaintedApart) {
  const TextStyle style{.size = 160, .colour = kRed};
  const auto square = [&](float x) -> Label& {
    return canvas.AddChild("Square").SetSize({300, 300}).SetPosition(x, 0).Add<Label>(style, "\u2588");
  };
  Label &left = square(-300), &right = square(300);
  Render();
  right.SetStyle({.size = 160, .colour = kGreen});
  Render();
  EXPECT_THAT(At(kMiddle - Vec2(300, 0)), Is(kRed));
  EXPECT_THAT(At(kMiddle + Vec2(300, 0)), Is(kGreen));

  left.SetRichText("<color=#00FF00>\u2588</color>");
  right.SetStyle(style);
  right.SetRichText("<color=#0000FF>\u2588</color>");
  Render();
  EXPECT_THAT(At(kMiddle - Vec2(300, 0)), Is(kGreen));
  EXPECT_THAT(At(kMiddle + Vec2(300, 0)), Is(Rgba(0, 0, 1, 1)));
}

// A clock is put together from its characters, which must read as the whole text painted at once does.
TEST_F(Rendering, AComposedTextLooksAsItWouldPaintedWhole) {
  const Vec2 size{1800, 500};
  TextStyle style{.size = 400,
                  .wrap = false,
                  .outline = 44,
                  .outline_colour = kGreen,
                  .shadow_offset = {0, -24},
                  .shadow_colour = kRed};
  Label& whole = canvas.AddChild("Whole").SetSize(size).SetPosition(0, 260).Add<Label>(style);
  style.composed_from = "0123456789:";
  Label& composed = canvas.AddChild("Composed").SetSize(size).SetPosition(0, -260).Add<Label>(style);
  const auto pixels = [&](float y) {
    std::vector<Rgba> seen;
    for (float dy = -size.y / 2; dy < size.y / 2; dy += kUnitsPerPixel) {
      for (float dx = -size.x / 2; dx < size.x / 2; dx += kUnitsPerPixel)
        seen.push_back(At(kMiddle + Vec2(dx, y + dy)));
    }
    return seen;
  };
  // The last has a character that it is not made of, so it is painted whole.
  for (const std::string text : {"12:34", "00:07", "59:18", "00:44", "1:00:00", "-0:05"}) {
    whole.SetText(text);
    composed.SetText(text);
    Render();
    const std::vector<Rgba> expected = pixels(260), seen = pixels(-260);
    int inked = 0, different = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      inked += Vec3(expected[i]) != Vec3(0);
      different += glm::distance(Vec3(seen[i]), Vec3(expected[i])) > 0.3f;
    }
    EXPECT_GT(inked, 1000) << text;
    // Characters kept to whole pixels differ at their edges alone; a shadow over an outline, a pair set apart that
    // the font kerns, or a misplaced or wrong character, is more than this.
    EXPECT_LT(different, inked / 50) << text;
  }
}

TEST_F(Rendering, MeshesAreLitShadowedAndFadedWhereTheCameraSaysTheyAre) {
  Material& box = BuildWorld();
  Render();
  EXPECT_THAT(Seen({0, 2.5f, 0}), Is(kRed));
  EXPECT_GT(Seen({-2, 0, 0}).g, 0.9f);
  EXPECT_LT(Seen({2, 0, 0}).g, 0.4f);

  box.SetFloat("_Alpha", 0.4f);
  Render();
  EXPECT_NEAR(Seen({0, 2.5f, 0}).g, 0.6f, 0.08f);
  EXPECT_GT(Seen({-2, 0, 0}).g, 0.9f) << "the box's property reached the floor";
}

// Whatever casts a shadow and has come to rest is drawn into the shadows once, and they are kept until it moves; the
// picture is the one that a renderer that has kept nothing draws.
TEST_F(Rendering, TheShadowsOfWhatStandsStillAreKeptUntilItMoves) {
  BuildWorld();
  const MeshBuilder block;
  block.Paint(kGreen).Box(Vec3(1));
  Node& moving = NewNode().SetPosition({-2, 1, 2});
  moving.Add<MeshRenderer>(block.Build());
  Node& resting = NewNode().SetPosition({2, 1, 2});
  resting.Add<MeshRenderer>(block.Build());
  // Some frames in which one block moves to and fro, and ends where it began.
  const auto play = [&] {
    for (const float step : {-0.5f, 0.5f, -0.5f, 0.5f}) {
      moving.SetPosition(moving.position() + Vec3(0, 0, step));
      Render();
    }
  };
  const auto drawn_afresh = [&] { return Renderer(FindAssets()).Capture(device.Draw(), kPicture); };
  play();
  EXPECT_EQ(picture.pixels, drawn_afresh().pixels);
  resting.SetPosition({3, 1, 1});
  play();
  EXPECT_EQ(picture.pixels, drawn_afresh().pixels) << "the shadow stayed where the block rested";

  // Nothing moves from here on, but the shadows fall elsewhere or are drawn at another size.
  const auto stay = [&](const char* change) {
    for (int frame = 0; frame < 3; ++frame) {
      Render();
      EXPECT_EQ(picture.pixels, drawn_afresh().pixels) << change << ", frame " << frame;
    }
  };
  stay("all came to rest");
  sun->LookAt({1, -1, 1});
  stay("the light turned");
  ASSERT_NE(kQualityLevels[4].shadow_side, kQualityLevels.back().shadow_side);
  Application::SetQualityLevel(4);
  stay("the shadow map's size changed");
}

// Nothing is drawn of what lies wholly outside the camera's view, nor into the shadows of what lies outside the sun's
// box; a jointed mesh is drawn while one of its joints brings some of it into view.
TEST_F(Rendering, WhatLiesOutOfSightIsNotDrawn) {
  BuildWorld();
  // By a renderer that has kept no shadows, which draws every caster's.
  const auto drawn = [&] {
    Renderer renderer(FindAssets());
    picture = renderer.Capture(device.Draw(), kPicture);
    return renderer.stats().triangles;
  };
  const int world = drawn();
  const MeshBuilder block;
  block.Paint(kGreen).Box(Vec3(1));
  const auto add = [&](Vec3 place) { return &NewNode().SetPosition(place).Add<MeshRenderer>(block.Build()); };
  // Behind the camera and beyond the sun's box; below the camera, out of its view but inside the sun's box.
  add({0, 12, -20});
  add({0, 1, -9});
  ASSERT_FALSE(Rect(Vec2(0), Screen::kLayout).Contains(Camera::Main()->WorldToScreen({0, 1, -9})));
  constexpr int kBlock = 12;
  EXPECT_EQ(drawn(), world + kBlock) << "only the shadow of the one below";

  // Its mesh is modelled out of sight, and its second joint then brings the second block into the middle.
  const MeshBuilder model;
  model.Joint(0).Paint(kGreen).Box(Vec3(1));
  model.Joint(1).Paint(kGreen).At(0, 0, -2).Box(Vec3(1));
  Node& figure = NewNode().SetPosition({0, 12, -20});
  MeshRenderer& jointed = figure.Add<MeshRenderer>(model.Build());
  jointed.SetCastsShadow(false);
  Node& joint = figure.AddChild("Joint");
  jointed.SetJoints({figure, joint});
  joint.SetPosition(Vec3(0, 3, 0) - figure.position() + Vec3(0, 0, 2));
  EXPECT_EQ(drawn(), world + 3 * kBlock) << "the jointed mesh, whole";
  EXPECT_THAT(Seen({0, 3.5f, 0}), Is(kGreen));
}

// Where the triangles are handed to the driver in parts, a solid that takes no shadows is drawn before the shadows of
// what moves if it cannot meet a solid that it then goes before; the picture is the one that drawing all in order
// gives.
TEST_F(Rendering, WhatTakesNoShadowsIsDrawnEarlyOnlyWhereThatLooksTheSame) {
  BuildWorld();
  const auto add = [&](const MeshBuilder& model) {
    NewNode().Add<MeshRenderer>(model.Build(), std::make_shared<Material>("unshadowed"));
  };
  // Far below all else, as the sea is.
  const MeshBuilder sea;
  sea.Paint(kBlue).At(0, -3, 0).Disc(30);
  add(sea);
  // The box again, with a block far behind that takes its middle behind the box's. Drawn after the box, it shows
  // wherever the two share a depth, which is all over the box.
  const MeshBuilder twin;
  twin.Paint(kGreen).At(0, 2, 0).Turned(0, 20, 0).Box(Vec3(1));
  twin.Paint(kGreen).At(0, 0, 14).Box(Vec3(0.5f));
  add(twin);
  const Vec3 beyond_the_floor{11, -3, 4};
  ASSERT_TRUE(Rect(Vec2(0), Screen::kLayout).Contains(Camera::Main()->WorldToScreen(beyond_the_floor)));
  for (int level = 0; level < std::ssize(kQualityLevels); ++level) {
    if (kQualityLevels[level].hand_over == 0 || kQualityLevels[level].shadow_taps == 0) continue;
    Application::SetQualityLevel(level);
    Render();
    EXPECT_THAT(Seen({0, 2.5f, 0}), Is(kGreen)) << level;
    EXPECT_GT(Seen({-2, 0, 0}).g, 0.9f) << level;
    EXPECT_LT(Seen({2, 0, 0}).g, 0.4f) << "the box's shadow, at " << level;
    EXPECT_THAT(Seen(beyond_the_floor), Is(kBlue)) << level;
  }
}

TEST_F(Rendering, ParticlesAndTextStandInTheWorldBehindWhatIsNearer) {
  BuildWorld();
  for (const Vec3 place : {Vec3(-3, 1, 0), Vec3(0, 1, 0.8f)}) {
    NewNode().SetPosition(place).Add<ParticleSystem>(
        ParticleSystem::Settings{.burst = 1, .speed = {0}, .size = {0.5f}, .colours = {kGreen}, .fade_in = 0});
  }
  NewNode().SetPosition({4, 1, 0}).SetSize(Vec2(2)).Add<Label>(TextStyle{.size = 1.5f, .colour = kGreen}, "█");
  Render();
  EXPECT_THAT(Seen({-3, 1, 0}), Is(kGreen));
  EXPECT_THAT(Seen({4, 1, 0}), Is(kGreen));
  EXPECT_LT(Seen({0, 1, 0.8f}).g, 0.2f);
}

TEST_F(Rendering, AHomeShowsIceAndCharOnlyWhileItsMaterialAsksForThem) {
  BuildWorld();
  const MeshBuilder walls;
  walls.Paint(kRed).At(-3, 0.5f, 0).Box(Vec3(1.5f));
  auto home = std::make_shared<Material>("home");
  NewNode().Add<MeshRenderer>(walls.Build(), home);
  const Vec3 wall{-3, 0.6f, -0.76f};
  const auto look = [&](float ice, float cutoff) {
    home->SetFloat("_IceFactor", ice);
    home->SetFloat("_Cutoff", cutoff);
    Render();
    return std::pair(Seen(wall), picture.pixels);
  };
  const auto [at_rest, rest_picture] = look(1, 0);
  const auto [frozen, frozen_picture] = look(0, 0);
  const auto [burnt, burnt_picture] = look(1, 0.5f);
  EXPECT_GT(at_rest.r, at_rest.b);
  EXPECT_GT(frozen.b, frozen.r) << "no ice";
  EXPECT_NE(burnt_picture, rest_picture) << "no char";
  EXPECT_EQ(look(1, 0).second, rest_picture) << "the ice or the char stayed";
}

TEST_F(Rendering, EveryQualityLevelLooksDifferent) {
  BuildWorld();
  std::set<std::vector<std::uint32_t>> pictures;
  for (int level = 0; level <= 5; ++level) {
    Application::SetQualityLevel(level);
    Render();
    pictures.insert(picture.pixels);
  }
  EXPECT_EQ(pictures.size(), 6);
}

TEST_P(Presenting, AStillScreenIsNotDrawnAgainAndWhatChangesOnItIsDrawnWhereItIs) {
  canvas.AddChild("Backdrop").Stretch().Add<Image>(Sprite("title/sky"));
  Label& label = canvas.AddChild("Label")
                     .SetPosition(-400, 200)
                     .SetSize({500, 120})
                     .Add<Label>(TextStyle{.size = 80, .colour = kGreen}, "One");
  Node& box = canvas.AddChild("Box").SetPosition(300, -200).SetSize(Vec2(100));
  box.Add<Image>(Sprite(), kRed);
  auto material = std::make_shared<Material>("spotlight", Blend::kAlpha);
  canvas.AddChild("Spot").SetPosition(-300, -250).SetSize(Vec2(200)).Add<Image>(Sprite(), kGreen).SetMaterial(material);
  Node& badge = canvas.AddChild("Badge").SetPosition(600, 300).SetSize(Vec2(80));
  badge.Add<Image>(Sprite("icons/coin"));
  badge.SetActive(false);
  EXPECT_TRUE(Present());
  RunFrames(3);
  EXPECT_FALSE(renderer().Draw(device.Draw(), kPicture)) << "a still screen was drawn again";
  EXPECT_EQ(renderer().stats().draw_calls, 0);

  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"a label's text", [&] { label.SetText("Two"); }},
      {"a tween under way", [&] { box.MoveTo(box.position() + Vec3(60, 0, 0), 0.2f); }},
      {"the tween's next step", [] {}},
      {"a material's property", [&] { material->SetFloat("_RectWidth", 0.05f); }},
      {"a picture shown", [&] { badge.SetActive(true); }},
      {"the same picture hidden", [&] { badge.SetActive(false); }},
  };
  for (const auto& [change, make] : changes) {
    const float share = Redrawn(make);
    EXPECT_GT(share, 0) << change << " was not drawn";
    EXPECT_LT(share, 0.2f) << change << " drew more than its part of the window";
  }
  RunFor(0.3f);
  EXPECT_GT(Redrawn([] {}), 0) << "the tween's end";
  EXPECT_EQ(Redrawn([] {}), 0) << "the tween is over";
}

// A picture that keeps to whole pixels looks different only once it has moved by one: a small one, and a large one
// that asks to. Any other may stand between pixels, and is drawn again at every step.
TEST_P(Presenting, APictureOnWholePixelsIsDrawnAgainOnlyOnceItHasMovedByOne) {
  canvas.AddChild("Backdrop").Stretch().Add<Image>(Sprite("title/sky"));
  constexpr float kQuarterPixel = kUnitsPerPixel / 4.f;
  const struct {
    const char* picture;
    Vec2 size;
    bool whole_pixels;
    int drawn;  // Of four steps of a quarter pixel each.
  } cases[] = {{"small", Vec2(100), false, 1},
               {"large, on whole pixels", {1800, 300}, true, 1},
               {"large", {1800, 300}, false, 4}};
  for (const auto& [picture, size, whole_pixels, drawn] : cases) {
    Node& node = canvas.AddChild("Cloud").SetPosition(3.3f, -100).SetSize(size);
    node.Add<Image>(Sprite("title/clouds")).SetWholePixels(whole_pixels);
    EXPECT_TRUE(Present());
    int redrawn = 0;
    for (int step = 0; step < 4; ++step) {
      redrawn += Redrawn([&] { node.SetPosition(node.position() + Vec3(kQuarterPixel, 0, 0)); }) > 0;
    }
    EXPECT_EQ(redrawn, drawn) << picture;
    node.Destroy();
    RunFrames();
  }
}

// Nothing is laid under the interface where its first picture is opaque and covers what changed; anywhere else the
// background is, and the window looks as if drawn whole either way.
TEST_P(Presenting, TheBackgroundIsLaidOnlyWhereThePictureOverItLetsItShow) {
  const struct {
    const char* backdrop;
    Rgba tint;
    float corner_radius;
    Vec2 size;  // Of the screen's layout.
    bool underlaid;
  } cases[] = {{"opaque", kWhite, 0, Screen::kLayout, false},
               {"see-through", Rgba(1, 1, 1, 0.5f), 0, Screen::kLayout, true},
               {"with round corners", kWhite, 40, Screen::kLayout, true},
               {"smaller than what changed", kWhite, 0, Vec2(200), true}};
  for (const auto& [backdrop, tint, corner_radius, size, underlaid] : cases) {
    Node& back = canvas.AddChild("Backdrop").SetSize(size);
    back.Add<Image>(Sprite("title/sky"), tint).SetCornerRadius(corner_radius);
    Node& box = canvas.AddChild("Box").SetSize(Vec2(300));
    box.Add<Image>(Sprite(), Rgba(1, 0, 0, 0.5f));
    RunFrames();
    EXPECT_TRUE(Present()) << backdrop;
    EXPECT_GT(Redrawn([&] { box.SetPosition(box.position() + Vec3(40, 0, 0)); }), 0) << backdrop;
    EXPECT_EQ(redrawn.underlaid_pixels > 0, underlaid) << backdrop;
    back.Destroy();
    box.Destroy();
    RunFrames();
  }
}

// Under a dialog's veil, decoration that moves in ambient time stands still and is not drawn again, while all else
// below it, such as a counter, is drawn as it changes; once the veil goes, the decoration moves on.
TEST_P(Presenting, BelowAVeilDecorationStandsStillAndAllElseIsDrawnAsItChanges) {
  canvas.AddChild("Backdrop").Stretch().Add<Image>(Sprite("title/sky"));
  Node& cloud = canvas.AddChild("Cloud").SetPosition(-300, -200).SetSize(Vec2(100));
  cloud.Add<Image>(Sprite(), kRed);
  cloud.MoveTo(Vec3(300, -200, 0), 2).InAmbientTime();
  Label& counter = canvas.AddChild("Counter")
                       .SetPosition(-400, 200)
                       .SetSize({500, 120})
                       .Add<Label>(TextStyle{.size = 80, .colour = kGreen}, "10");
  Node& dialog = canvas.AddChild("Dialog").Stretch();
  dialog.Add<Image>(Sprite(), Rgba(0, 0, 0, 0.5f)).SetStillsAmbient(true);
  RunFrames();
  EXPECT_TRUE(Present());
  EXPECT_EQ(Redrawn([] {}), 0) << "the decoration moved under the veil";
  const float counted = Redrawn([&] { counter.SetText("11"); });
  EXPECT_GT(counted, 0) << "the counter under the veil was not drawn";
  EXPECT_LT(counted, 0.2f);

  dialog.Destroy();
  RunFrames();
  EXPECT_TRUE(Present()) << "the veil gone";
  EXPECT_GT(Redrawn([] {}), 0) << "the decoration stood still once the veil went";
}

// The world is drawn whole again when anything in it changes, and the interface over a world that stands still is drawn
// in part over the world's picture, at any scale of that picture.
TEST_P(Presenting, AStillWorldIsNotDrawnAgainButWhatChangesInItOrOverItIs) {
  Material& box = BuildWorld();
  Label& label = canvas.AddChild("Label")
                     .SetPosition(-400, 200)
                     .SetSize({500, 120})
                     .Add<Label>(TextStyle{.size = 80, .colour = kGreen}, "One");
  for (const int level : {Application::kLowestQuality, Application::kHighestQuality}) {
    Application::SetQualityLevel(level);
    RunFrames();
    EXPECT_TRUE(Present());
    EXPECT_EQ(Redrawn([] {}), 0) << level;
    EXPECT_EQ(Redrawn([&] { box.SetFloat("_Alpha", box.GetFloat("_Alpha", 1) - 0.2f); }), 1) << level;
    Node& camera = Camera::Main()->node();
    EXPECT_EQ(Redrawn([&] { camera.SetPosition(camera.position() + Vec3(0, 1, 0)); }), 1) << level;
    const float share = Redrawn([&] { label.SetText(level == 0 ? "Two" : "Three"); });
    EXPECT_GT(share, 0) << level;
    EXPECT_LT(share, 0.2f) << level;
  }
  // Water ripples as time goes by, with nothing else in the world changing.
  const MeshBuilder pond;
  pond.Paint(Rgba(0.1f, 0.3f, 0.6f, 1)).At(-3, 0.1f, 0).Disc(2);
  NewNode().Add<MeshRenderer>(pond.Build()).material() = Material("sea");
  EXPECT_EQ(Redrawn([] {}), 1);
  EXPECT_EQ(Redrawn([] {}), 1) << "the water stood still";
}

}  // namespace
}  // namespace kestrune
