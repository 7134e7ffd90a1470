#pragma once
// The two sort demonstrations of the version-4 build: the finished program's
// windows on the desktop's button face, with their close box and opaque
// numbers, run on their scripts with this build's longer pauses and, for the
// bubble sort, a few comments of its own and the flag's digit left at the end.
// Their back links also give the container a size.
#include "arrays/animations.h"

namespace runtime4 {

using namespace forms;

// This build's scripts, made from the finished program's tables.
const arrays::Script& RippleScript4();
const arrays::Script& BubbleScript4();

class ripplas : public arrays::ripplas {
public:
    ripplas();
    void Form_Activate() override;
    void Label9_Click();
};

class bubblas : public arrays::bubblas {
public:
    bubblas();
    void Form_Activate() override;
    void Label9_Click();
};

}  // namespace runtime4
