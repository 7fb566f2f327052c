/*
 * Shows the name and password form and reports one outcome to its caller. A submission goes to the
 * link; a refusal leaves the form open for another try, and a success closes it and reports true.
 * Dismissing the form reports false, unless a request is under way, in which case its answer is
 * reported instead.
 */
#include "sdk/sign_in_screen.h"

#include "sdk/link.h"
#include "sdk/screen.h"

namespace kestrune::sdk {
namespace {

constexpr int kMostPasswordCharacters = 64;

class SignInForm final : public Behaviour {
 public:
  SignInForm(Screen& screen, std::function<void(bool)> done) : screen_(screen), done_(std::move(done)) {
    using kit::At;
    Node& card = screen.card();
    At(0, 205, kit::Text(card, "Why", "Your coins and records follow you to any device.", {820, 60}));
    name_ = At(0, 100, kit::Field(card, "Name", "Name", wire::kMostNameBytes, 780));
    password_ = At(0, -14, kit::Field(card, "Password", "Password", kMostPasswordCharacters, 780));
    password_->SetSecret(true);
    name_->Focus();
    notice_ = At(0, -112, kit::Text(card, "Notice", "", {820, 64}, theme::Body(36, theme::kWarning)));
    At(-205, -226, kit::TextButton(card, "Create", "New Player", kit::Hue::kBlue, "people")).SetAction([this] {
      Submit("account.create");
    });
    At(205, -226, kit::TextButton(card, "Enter", "Sign In", kit::Hue::kGreen, "check")).SetAction([this] {
      Submit("account.enter");
    });
    // A sign-in that is under way still decides.
    Listen(screen.OnDismissed, [this] {
      // The callback is bound by copy, because the form is destroyed once the dismissal has run
      // its course.
      if (!waiting_) TheLink().Later(std::bind_front(done_, false));
    });
  }

 private:
  // After the fields' own updates, so that the one that gets the keyboard does not see the same key.
  void Update() override {
    const bool enter = Input().KeyWentDown(Key::kEnter);
    if (enter && !password_->text().empty()) return Submit("account.enter");
    // Enter with an empty password moves on to that field. Tab goes from the name to the password,
    // and otherwise back to the name.
    if (enter || Input().KeyWentDown(Key::kTab)) (name_->editing() || enter ? password_ : name_)->Focus();
  }

  void Submit(const char* op) {
    // A second press while a request is out does nothing, so two requests cannot both report.
    // Refused opens the way again.
    if (std::exchange(waiting_, true)) return;
    notice_->SetText("Connecting...");
    // The form may be gone when the answer comes, so it is held as a Ref and the callback as a
    // copy. Close raises no OnDismissed, so a success is not also reported as giving up.
    TheLink().SignIn(op, {{"name", name_->text()}, {"password", password_->text()}},
                     [form = Ref(*this), done = done_](const Answer& answer) {
                       if (form && !answer.ok()) return form->Refused(answer.message);
                       if (form) form->screen_->Close();
                       done(answer.ok());
                     });
  }

  void Refused(const std::string& why) {
    waiting_ = false;
    notice_->SetText(why);
  }

  Ref<Screen> screen_;
  std::function<void(bool)> done_;
  Ref<TextField> name_, password_;
  Ref<Label> notice_;
  bool waiting_ = false;
};

}  // namespace

void ShowSignInScreen(std::function<void(bool)> done) {
  Screen& screen = Screen::Open("SignIn", "Welcome", {920, 660});
  screen.node().Add<SignInForm>(screen, std::move(done));
}

}  // namespace kestrune::sdk
