#pragma once
// The version-4 build's container and what its pages share: the resizing and
// re-centring of the container on the switches to and from the larger pages,
// the look of its pages (the desktop's button face, opaque links) and its
// hover rule.
#include <initializer_list>
#include <vector>

#include "editions/designs.h"
#include "shell/container.h"

namespace runtime4 {

using namespace forms;

// The same frame window as the main program's, at the same design size.
class MDIForm1 : public shell::MDIForm1 {};

// When a handler sets the container's size, against its page switch.
enum class Place { Before, After };

// One handler's resize: the outer height, the width (0 leaves it as it is),
// whether the container is centred again on the screen, and when.
struct ContainerResize {
    const char* Handler;
    Twips Height;
    Twips Width;
    bool Recentre;
    Place When;
};

// Sets the container's size and, if the row says so, centres it again.
void ResizeContainer(const ContainerResize& row);

// A page switch that carries a resize step, before or after the switch.
template <class T>
T& ShowPageResized(Form& current, const ContainerResize& row) {
    if (row.When == Place::Before) ResizeContainer(row);
    T& target = shell::ShowPage<T>(current);
    if (row.When == Place::After) ResizeContainer(row);
    return target;
}

// The pages of this build take the desktop's button face; most of their links
// paint it behind their captions.
void ButtonFacePage(Form& page, std::initializer_list<Label*> opaqueLinks);

// The usual hover rule of this build: each menu link lights only itself, the
// back link lights itself and puts the menu links back, the page puts them all back.
void MenuHover(Form& page, const std::vector<Label*>& menu, Label& back);

// What the course pages share besides.
namespace paging {

// The size a standard page needs: 7320 x 4860 plus the caption bar and borders.
inline constexpr Twips kHomeHeight = 5265;
inline constexpr Twips kHomeWidth = 7440;

// The rows of the course pages. The sizes are the ones written in the
// handlers, not worked out from the pages: the jokes page gets two twips more
// than it needs.
enum ResizeRow { JokesOpen, JokesBack, LoopsOpen, LoopsBack };
inline constexpr ContainerResize kResizes[] = {
    {"Starter.Label3_Click", 5865, 7982, true, Place::After},
    {"Bombe.Label4_Click", kHomeHeight, kHomeWidth, true, Place::After},
    {"Algoritmi.Label5_Click", 5775, 7845, true, Place::After},
    {"Cicli.Label4_Click", kHomeHeight, kHomeWidth, true, Place::After},
};

// A control of a main-program window as it was designed, to set it down again here.
using editions::CopyLines;
using editions::DesignOf;

}  // namespace paging
}  // namespace runtime4
