#pragma once
// The two parts of the merge lesson, as every window that teaches it shows
// them: the finished program's pop-up and the version-4 build's page.
#include "forms/form.h"
#include "shell/conventions.h"

namespace arrays {

using forms::Twips;

// The flowchart of a part and how it stands.
struct MergePart {
    const char* picture;
    bool stretch;
    Twips height, width, top, left;
    bool first;  // the first part shows its text and the link to the second
};

inline constexpr MergePart kMergeFirst{"fus1.bmp", false, 5715, 5110, 0, 2160, true};
// The second part has no text: its picture is stretched over most of the window.
inline constexpr MergePart kMergeSecond{"fus2.bmp", true, 4635, 6750, 120, 240, false};

template <class Lesson>
void ShowMergePart(Lesson& l, const MergePart& part) {
    l.imax.Picture = forms::LoadPicture(part.picture);
    l.imax.Stretch = part.stretch;
    l.imax.Height = part.height;
    l.imax.Width = part.width;
    l.imax.Top = part.top;
    l.imax.Left = part.left;
    l.l1.Visible = !part.first;
    l.l2.Visible = part.first;
    l.spia.Visible = part.first;
}

// The two part links never reset each other: only one of them is ever shown.
template <class Lesson>
void MergeHover(Lesson& l) {
    using shell::Lit;
    using shell::Resets;
    shell::HoverHighlight(forms::White, {
        Lit(l.l1, {&l.Label4}),
        Lit(l.l2, {&l.Label4}),
        Lit(l.Label4, {&l.l1, &l.l2}),
        Resets(l, {&l.Label4, &l.l1, &l.l2}),
    });
}

}  // namespace arrays
