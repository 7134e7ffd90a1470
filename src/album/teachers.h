#pragma once
// The teachers' page (still to be written).
#include "album/hub.h"

namespace album {
class prufi : public shell::PlaceholderPage<Disavventure> {};
}  // namespace album
