#include "server/service.h"

namespace kestrune::server {

std::vector<std::unique_ptr<Service>> MakeServices(Hub& /*hub*/) {
  std::vector<std::unique_ptr<Service>> services;
  return services;
}

}  // namespace kestrune::server
