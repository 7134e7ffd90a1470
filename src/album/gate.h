#pragma once
// The access-word gate and its gallery (still to be written).
#include "album/hub.h"

namespace album {
class Pass : public shell::PlaceholderPage<FutShow1> {};
class FutShow_Girl : public shell::PlaceholderPopUp {
public:
    FutShow_Girl() : PlaceholderPopUp("FutShow_Girl") {}
};
}  // namespace album
