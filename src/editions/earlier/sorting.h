#pragma once
// The two sort demonstrations of this build: the same scripts as the main
// program's with longer pauses, and a back link of the selection sort that
// also gives the container the size it had then.
#include <map>
#include <string_view>

#include "arrays/animations.h"

namespace earlier {

using namespace forms;

// The scripts of this build (pauses only differ from the main program's).
const ::arrays::Script& RippleScript();
const ::arrays::Script& BubbleScript();

// The container's size after the selection sort's back link, in twips.
inline constexpr Twips kContainerWidth = 7440;
inline constexpr Twips kContainerHeight = 5565;

class ripplas : public ::arrays::ripplas {
public:
    ripplas();
    void Form_Activate() override;
    void Label9_Click();
};

class bubblas : public ::arrays::bubblas {
public:
    void Form_Activate() override;
};

}  // namespace earlier
