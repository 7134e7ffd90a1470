#pragma once
// The student roster (still to be written).
#include "shell/placeholder.h"

namespace album {
class alunni : public shell::PlaceholderPopUp {
public:
    alunni() : PlaceholderPopUp("alunni") {}
};
}  // namespace album
