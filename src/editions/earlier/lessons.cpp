#include "editions/earlier/lessons.h"

namespace earlier {

void RegisterLessons(forms::Program&) {}

}  // namespace earlier
