#pragma once
// The album and the two information pages as this build has them: a hub
// without the teachers' link, a daily-life board whose thumbnails are only
// pictures and which has no videos and no circuit, a study gallery of three
// pictures, a fair programme without hover, a roster without photographs, the
// thanks, credits and pizzeria menu in their first wording, and pop-ups that
// keep the window's close box.
#include <memory>
#include <vector>

#include "album/galleries.h"
#include "album/gate.h"
#include "album/hub.h"
#include "album/pictures.h"
#include "album/roster.h"
#include "editions/close_box.h"
#include "forms/program.h"
#include "shell/info.h"

namespace earlier {

using namespace forms;

// Puts the earlier build's versions of the album windows in place of the main program's.
void RegisterAlbum(forms::Program& p);

using editions::WithCloseBox;

// The hub: five links, none to the teachers.
class Disavventure : public album::Disavventure {
public:
    Disavventure();
};

// The daily-life board: the galleries open from the labels only.
class Quotidiano : public album::Quotidiano {
public:
    Quotidiano();
    // From each thumbnail down to the label of its gallery.
    std::vector<std::unique_ptr<Line>> Slants;
};

// The study gallery: three pictures, round and round.
class Mom_studio : public WithCloseBox<album::Mom_studio> {
public:
    static constexpr int Pictures = 3;
    Mom_studio();
    void v3_Click();
};

// The fair's day programme: its back link never changes colour.
class Prog_futshow : public WithCloseBox<album::Prog_futshow> {
public:
    Prog_futshow();
};

// The photograph from the fair, narrower and without a caption.
class Topa : public WithCloseBox<album::Topa> {
public:
    Topa();
};

// The roster: the card in its text view only, and the records of the time.
class alunni : public WithCloseBox<album::alunni> {
public:
    alunni();
    void Name_Click(int row);  // row from 0, in the order of the column
};

// The thanks, worded as they were then.
class Thanks : public shell::Thanks {
public:
    Thanks();
};

// The credits, before the jokes were corrected and the disc had its start program.
class produzione : public shell::produzione {
public:
    produzione();
};

// The pizzeria, whose menu had one dish more.
class imax2 : public album::imax2 {
public:
    imax2();
};

}  // namespace earlier
