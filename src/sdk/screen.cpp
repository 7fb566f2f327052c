/*
 * Puts dialogs on a canvas of their own below the scene manager's lasting root, and fills them
 * with rows. The open screens are not recorded anywhere: they are found again among the root's
 * children each time, which serves both to replace one of the same name and to decide which one
 * the Back key closes.
 */
#include "sdk/screen.h"

#include "engine/input.h"
#include "engine/scene_manager.h"
#include "engine/widgets/canvas.h"

namespace kestrune::sdk {
namespace {

constexpr int kPlatformLayer = theme::kDialogLayer + 40;
constexpr float kHead = 110, kMargin = 44;

std::vector<Ref<Screen>> OpenScreens() {
  std::vector<Ref<Screen>> screens;
  for (const Node& node : Scenes().lasting_root().children()) {
    if (const Ref<Screen> screen = node.Get<Screen>()) screens.push_back(screen);
  }
  return screens;
}

void AddRow(ScrollView& list, float width, const ListRow& row, int index) {
  // For a list 1012 wide, inner is 924: the text takes 664 from the left margin, and the detail or
  // button the last 260, centred at 332.
  constexpr float kSide = 260;
  Node& node = kit::AddRow(list, fmt::format("Row{}", index));
  const float inner = width - 2 * kMargin;
  kit::At(-kSide / 2, 0, kit::Text(node, "Text", row.text, {inner - kSide, 64}, theme::FlushLeft(theme::Body())));
  const float x = (inner - kSide) / 2;
  if (row.action) {
    kit::At(x, 0, kit::TextButton(node, "Action", row.detail, kit::Hue::kGreen, {}, {kSide, 76})).SetAction(row.action);
  } else {
    kit::At(x, 0, kit::Text(node, "Detail", row.detail, {kSide, 64}, theme::Body(38, theme::kGold)));
  }
}

}  // namespace

Screen& Screen::Open(std::string name, std::string title, Vec2 size) {
  // Walks a collected list, as dismissing destroys nodes below the root. Each Ref is tested
  // because a listener of one dismissal may have destroyed another screen.
  for (const Ref<Screen>& earlier : OpenScreens()) {
    if (earlier && earlier->node().name() == name) earlier->Dismiss();
  }
  Node& canvas = AddCanvas(Scenes().lasting_root(), std::move(name), kPlatformLayer);
  const kit::DialogParts dialog = kit::Dialog(canvas, "Dialog", std::move(title), size);
  Screen& screen = canvas.Add<Screen>(*dialog.card);
  screen.Listen(kit::CloseButton(*dialog.card).OnClick, &Screen::Dismiss);
  return screen;
}

void Screen::Dismiss() {
  // A listener may destroy this screen, so the Ref tells whether there is still something to
  // close.
  const Ref<Screen> self = *this;
  OnDismissed();
  if (self) Close();
}

void Screen::Update() {
  // Only the last child takes the key, so one press does not dismiss every open screen.
  if (Input().KeyWentDown(Key::kBack) && &*OpenScreens().back() == this) Dismiss();
}

void ShowRows(Screen& screen, const std::vector<ListRow>& rows, std::string when_empty, float foot) {
  Node& card = screen.card();
  if (const Ref<Node> earlier = card.Find("Rows")) earlier->Destroy();
  const Vec2 size = card.Size() - Vec2(2 * kMargin, kHead + kMargin + foot);
  // Centres the area between the title and the foot. A card 820 high with no foot gives a height
  // of 666 at -33, which spans 300 down to -366.
  Node& place = card.AddChild("Rows").SetPosition(0, (kMargin + foot - kHead) / 2);
  ScrollView& list = kit::List(place, "List", size);
  for (int index = 0; const ListRow& row : rows) AddRow(list, size.x, row, index++);
  if (rows.empty())
    kit::Text(place, "Empty", std::move(when_empty), size - 2 * kMargin, theme::Body(42, theme::kLilac));
}

}  // namespace kestrune::sdk
