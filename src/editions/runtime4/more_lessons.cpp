#include "editions/runtime4/more_lessons.h"

namespace runtime4 {

void RegisterMoreLessons(forms::Program&) {}

}  // namespace runtime4
