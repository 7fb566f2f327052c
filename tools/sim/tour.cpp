#include "sim/tour.h"

#include <ostream>

#include "sim/kit_sheet.h"

namespace kestrune::sim {
namespace {

class Guide {
 public:
  Guide(Simulator& simulator, std::filesystem::path folder, std::ostream& output)
      : simulator_(simulator), folder_(std::move(folder)), output_(output) {
    std::filesystem::create_directories(folder_);
  }

  void ShowStart() {
    Phone& phone = simulator_.phone("start");
    simulator_.Wait(3);
    Picture(phone, "loading");
    simulator_.Wait(2);
    Picture(phone, "menu");
    phone.Inside([] { BuildKitSheet(Scenes().root()); });
    phone.Tap("Name");
    phone.Type("Rani 🎲");
    simulator_.Wait(0.2f);
    Picture(phone, "interface-kit");
    phone.Kill();
  }

 private:
  void Picture(Phone& phone, std::string_view name) {
    const auto file = folder_ / fmt::format("{:02}-{}.png", ++pictures_, name);
    phone.Shot(file);
    output_ << file.string() << std::endl;
  }

  Simulator& simulator_;
  std::filesystem::path folder_;
  std::ostream& output_;
  int pictures_ = 0;
};

}  // namespace

void Tour(Simulator& simulator, const std::filesystem::path& folder, std::ostream& output) {
  Guide guide(simulator, folder, output);
  guide.ShowStart();
}

}  // namespace kestrune::sim
