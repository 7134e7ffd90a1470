#include "album/picture_stepper.h"

namespace album {

using shell::Lit;
using shell::Resets;

namespace {

// The hidden links wait along the bottom edge, under the picture.
constexpr Twips kParkTop = 5040;
Twips ParkLeft(int k) { return k == 1 ? 2200 : k == 2 ? 315 : 1000; }

std::vector<std::unique_ptr<Image>> MakeIcons(Form& f, const Gallery& g) {
    std::vector<std::unique_ptr<Image>> icons;
    if (!g.Links.empty()) return icons;
    for (size_t k = 0; k < g.Pictures.size(); ++k)
        icons.push_back(std::make_unique<Image>(
            f, Image::Design{.Picture = "album/galleries/next_hand.svg", .Left = g.SpotLeft, .Top = g.SpotTop,
                             .Width = 480, .Height = 480, .MousePointer = MousePointer::Hand,
                             .Visible = k == 0 && g.FirstIconDesigned}));
    return icons;
}

std::vector<std::unique_ptr<Label>> MakeLinks(Form& f, const Gallery& g) {
    std::vector<std::unique_ptr<Label>> links;
    for (size_t k = 0; k < g.Links.size(); ++k) {
        const ChainLink& l = g.Links[k];
        Label::Design d = Link(" Avanza...", l.Left, l.Top, 1215, 375, l.ForeColor);
        d.Visible = k == 0;
        links.push_back(std::make_unique<Label>(f, d));
    }
    return links;
}

}  // namespace

PictureStepper::PictureStepper(const Gallery& design)
    : PopUp({.Caption = design.Caption, .ClientWidth = design.ClientWidth, .ClientHeight = design.ClientHeight,
             .BackColor = LightGrey, .BorderStyle = design.BorderStyle}),
      Design(design),
      Picture(*this, {.Width = design.BoxWidth, .Height = design.BoxHeight}),
      v(MakeIcons(*this, design)),
      av(MakeLinks(*this, design)),
      Label4(*this, shell::BackLink(design.BackTop, design.BackColor)) {
    for (int k = 1; k <= int(v.size()); ++k) v[k - 1]->Click = [this, k] { v_Click(k); };
    for (int k = 1; k <= int(av.size()); ++k) av[k - 1]->Click = [this, k] { av_Click(k); };
    Wire(Label4.Click, &PictureStepper::Label4_Click);

    // The links light only themselves; the picture (and on some windows the
    // background) puts every link back.
    std::vector<Label*> all;
    for (auto& l : av) all.push_back(l.get());
    all.push_back(&Label4);
    std::vector<shell::Hover> rows;
    for (size_t k = 0; k < av.size(); ++k) rows.push_back(Lit(*av[k], {}, design.Links[k].Highlight));
    rows.push_back(Lit(Label4, {}, design.BackHighlight));
    rows.push_back(Resets(Picture, all));
    if (design.WindowResets) rows.push_back(Resets(*this, all));
    shell::HoverHighlight(White, rows);
}

void PictureStepper::ShowPicture(int index) {
    Picture.Picture = LoadPicture(Design.Pictures[index]);
    if (!Design.Captions.empty()) Caption = Design.Captions[index];
}

// The chained links start while the window loads, before it first shows: the
// link that stood on the spot at design goes away and the second takes its place.
void PictureStepper::Form_Load() {
    shell::CenterForm(*this);
    if (av.empty()) return;
    ShowPicture(0);
    av[0]->Visible = false;
    av[0]->Left = ParkLeft(1);
    av[0]->Top = kParkTop;
    av[1]->Left = Design.SpotLeft;
    av[1]->Top = Design.SpotTop;
    av[1]->Visible = true;
}

// The icons start at each activation, which for a modal gallery is each opening.
void PictureStepper::Form_Activate() {
    if (v.empty()) return;
    ShowPicture(0);
    if (Design.FirstIconOnActivation) v[0]->Visible = true;
}

void PictureStepper::v_Click(int k) {
    int n = int(v.size());
    ShowPicture(k % n);
    v[k - 1]->Visible = false;
    v[k % n]->Visible = true;
}

void PictureStepper::av_Click(int k) {
    int n = int(av.size());
    ShowPicture(k - 1);
    Label& done = *av[k - 1];
    done.Visible = false;
    done.Left = ParkLeft(k);
    done.Top = kParkTop;
    Label& next = *av[k % n];
    next.Left = Design.SpotLeft;
    next.Top = Design.SpotTop;
    next.Visible = true;
}

void PictureStepper::Label4_Click() { Unload(*this); }

}  // namespace album
