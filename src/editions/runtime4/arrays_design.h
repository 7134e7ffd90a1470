#pragma once
// What the arrays chapter of the version-4 build takes from the finished
// program's windows, the designs of their controls, set down again on its
// pages; and the container resize that the chapter's handlers carry, as a row
// of fixed numbers.
#include <string>

#include "editions/designs.h"
#include "forms/program.h"
#include "shell/conventions.h"

namespace runtime4::chapter {

using namespace forms;

using editions::At;
using editions::DesignOf;
using editions::Saying;

// This build's labels paint the desktop's button face behind their caption.
inline Label::Design Opaque(Label::Design d) {
    d.Opaque = true;
    d.BackColor = ButtonFace;
    return d;
}
inline void MakeOpaque(Label& l) {
    l.Opaque = true;
    l.BackColor = ButtonFace;
}

// The size of a standard page plus the container's caption bar and borders.
inline constexpr Twips kHomeHeight = 5265;
inline constexpr Twips kHomeWidth = 7440;

enum class When { Before, After };

// A handler's resize of the container: the outer height, the width (0 leaves
// it as it is), whether the container is centred again, and when, against the
// handler's page switch.
struct Resize {
    const char* handler;
    Twips height;
    Twips width;
    bool recentre;
    When when;
};

inline void ResizeContainer(const Resize& r) {
    Form* c = Program::Current().ContainerForm();
    if (!c) return;
    c->Height = r.height;
    if (r.width > 0) c->Width = r.width;
    if (r.recentre) shell::CenterForm(*c);
}

template <class T>
T& ShowPageResized(Form& current, const Resize& r, shell::Order order = shell::Order::ShowFirst) {
    if (r.when == When::Before) ResizeContainer(r);
    T& target = shell::ShowPage<T>(current, order);
    if (r.when == When::After) ResizeContainer(r);
    return target;
}

}  // namespace runtime4::chapter
