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

// The fair page: the two notepads one above the other, each in a frame of
// its own joined to the chart.
class FutShow1 : public album::FutShow1 {
public:
    FutShow1();

    // round the notepad of the joke picture
    Line Line15{*this, {6120, 3300, 6840, 3300, 3}};
    Line Line16{*this, {6840, 3300, 6840, 4020, 3}};
    Line Line17{*this, {6840, 4020, 6120, 4020, 3}};
    Line Line18{*this, {6120, 4020, 6120, 3300, 3}};
    // round the notepad of the day programme
    Line Line19{*this, {6120, 4170, 6840, 4170, 3}};
    Line Line20{*this, {6840, 4170, 6840, 4830, 3}};
    Line Line21{*this, {6840, 4830, 6120, 4830, 3}};
    Line Line22{*this, {6120, 4830, 6120, 4170, 3}};
    // from one frame to the other, from the two boxes of the chart, and on
    // past the bottom of the page as the chart's own line does
    Line Line23{*this, {6480, 4020, 6480, 4170, 3}};
    Line Line24{*this, {3960, 3660, 6120, 3660, 3}};
    Line Line25{*this, {5520, 4440, 6120, 4440, 3}};
    Line Line26{*this, {6480, 4830, 6480, 5280, 3}};
};

// The dolphins' page: its text in another face, colour and place.
class Dolphin : public album::Dolphin {
public:
    Dolphin();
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
