#include "game/online/server_custom_data.h"

namespace kestrune {

std::string ServerCustomData::ReturnVersionName() { return KESTRUNE_VERSION; }

}  // namespace kestrune
