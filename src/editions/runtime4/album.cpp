#include "editions/runtime4/album.h"

#include "editions/runtime4/lessons.h"
#include "editions/runtime4/starter.h"

namespace runtime4 {

using shell::Lit;
using shell::Resets;
using shell::ShowPage;

namespace {

// A standard page and the container's frame round it.
constexpr Twips kHomeH = 5265, kHomeW = 7440;

// The album's rows of the container's resize table, as written in the
// handlers. No link leads to the roster, so its two rows never run.
enum AlbumRow { ExhibitionOpen, ExhibitionBack, AttractionOpen, AttractionBack, FairOpen, FairBack,
                RosterShown, RosterBack };
constexpr ContainerResize kAlbumResizes[] = {
    {"Artech1.Label3_Click", 5970, 8085, true, Place::After},
    {"artec_image.Label4_Click", kHomeH, kHomeW, true, Place::After},
    {"Dolphin.Label1_Click", 5970, 8085, true, Place::After},
    {"dolph_image.Label4_Click", kHomeH, kHomeW, true, Place::After},
    {"FutShow1.Label1_Click", 5970, 8625, true, Place::After},
    {"FutShow_Image.Label4_Click", kHomeH, kHomeW, true, Place::After},
    {"alunni.Form_Activate", 6300, 0, false, Place::Before},
    {"alunni.Label4_Click", kHomeH, 0, false, Place::Before},
};

// x1, y1, x2, y2. The hub is a staircase of boxes, each tied to the next.
constexpr shell::Segment kHubLines[] = {
    {600, 600, 2655, 600},     {2655, 600, 2655, 1215},   {2655, 1215, 600, 1215},   {600, 1215, 600, 600},
    {1920, 1560, 4095, 1560},  {4095, 1560, 4095, 2175},  {4095, 2175, 1920, 2175},  {1920, 2175, 1920, 1560},
    {3360, 2520, 5295, 2520},  {5295, 2520, 5295, 3135},  {5295, 3135, 3360, 3135},  {3360, 3135, 3360, 2520},
    {4320, 3480, 6855, 3480},  {6855, 3480, 6855, 4095},  {6855, 4095, 4320, 4095},  {4320, 4095, 4320, 3480},
    {1320, 1215, 1320, 1867},  {1320, 1867, 1920, 1867},
    {2760, 2175, 2760, 2827},  {2760, 2827, 3360, 2827},
    {4080, 3135, 4080, 3787},  {4080, 3787, 4320, 3787},
};

// The pictures' box, then the box of the working, which leads nowhere.
constexpr shell::Segment kDolphinLines[] = {
    {4080, 3360, 5760, 3360}, {5760, 3360, 5760, 3960}, {5760, 3960, 4080, 3960}, {4080, 3960, 4080, 3360},
    {4560, 4080, 6840, 4080}, {6840, 4080, 6840, 4680}, {6840, 4680, 4560, 4680}, {4560, 4680, 4560, 4080},
    {2760, 3120, 4920, 3120}, {4920, 3120, 4920, 3360},
    {4920, 3960, 4920, 4020}, {4920, 4020, 5700, 4020}, {5700, 4020, 5700, 4080},
    {5700, 4680, 5700, 4920},
};


// Where a link waits, hidden, once it has been clicked.
constexpr Twips kSpotLeft = 6720, kSpotTop = 5170, kParkTop = 5040;
Twips ParkLeft(int k) { return k == 1 ? 2200 : k == 2 ? 315 : 1000; }

constexpr int kHintSeconds = 7;

}  // namespace

Form::Design AlbumPage(Twips width, Twips height) {
    return {.ClientWidth = width, .ClientHeight = height, .BackColor = ButtonFace};
}

Label::Design OpaqueLink(Label::Design d) {
    d.Opaque = true;
    d.BackColor = ButtonFace;
    return d;
}

// --- the hub ---

std::vector<std::unique_ptr<Line>> Disavventure::DrawFrames(Form& f) { return shell::DrawLines(f, kHubLines); }

Disavventure::Disavventure() : Page(AlbumPage()) {
    Wire(Label1.Click, &Disavventure::Label1_Click);
    Wire(Label2.Click, &Disavventure::Label2_Click);
    Wire(Label4.Click, &Disavventure::Label4_Click);
    Wire(Image1.Click, &Disavventure::Image1_Click);
    // " Alunni....." and " Vita Quotidiana...." lead nowhere in this build: they only light.
    MenuHover(*this, {&Label1, &Label2, &Label3, &Label5}, Label4);
}

void Disavventure::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Disavventure::Label1_Click() { ShowPage<Artech1>(*this); }
void Disavventure::Label2_Click() { ShowPage<FutShow1>(*this); }
void Disavventure::Label4_Click() { ShowPage<Starter>(*this, shell::Order::HideFirst); }
void Disavventure::Image1_Click() { shell::PopUp<Esercizi>(); }

// --- the exhibition ---

std::vector<std::unique_ptr<Line>> Artech1::DrawFrames(Form& f) { return shell::DrawLines(f, album::hub::kArtechLines); }

Artech1::Artech1() : Page(AlbumPage()) {
    Wire(Label3.Click, &Artech1::Label3_Click);
    Wire(Label4.Click, &Artech1::Label4_Click);
    Wire(Label5.Click, &Artech1::Label5_Click);
    MenuHover(*this, {&Label3, &Label4}, Label5);
}

void Artech1::Form_Activate() {
    Left = 0;
    Top = 0;
}

// The container takes the gallery's size while the gallery, already in
// place, is still hidden; it is centred again only after the switch.
void Artech1::Label3_Click() {
    artec_image& gallery = Get<artec_image>();
    gallery.Left = 0;
    gallery.Top = 0;
    const ContainerResize& row = kAlbumResizes[ExhibitionOpen];
    ResizeContainer({row.Handler, row.Height, row.Width, false, row.When});
    gallery.Visible = true;
    Visible = false;
    ResizeContainer(row);
}

void Artech1::Label4_Click() { ShowPage<Dolphin>(*this); }
void Artech1::Label5_Click() { ShowPage<Disavventure>(*this, shell::Order::HideFirst); }

// --- the dolphins ---

std::vector<std::unique_ptr<Line>> Dolphin::DrawFrames(Form& f) { return shell::DrawLines(f, kDolphinLines); }

Dolphin::Dolphin() : Page(AlbumPage()) {
    Wire(Label1.Click, &Dolphin::Label1_Click);
    Wire(Label4.Click, &Dolphin::Label4_Click);
    Wire(Label4.MouseMove, &Dolphin::Label4_MouseMove);
    Wire(MouseMove, &Dolphin::Form_MouseMove);
    shell::HoverHighlight(White, {Lit(Label1, {}), Lit(Label2, {})});
}

void Dolphin::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Dolphin::Label1_Click() {
    ShowPageResized<dolph_image>(*this, kAlbumResizes[AttractionOpen]);
}

void Dolphin::Label4_Click() { ShowPage<Artech1>(*this, shell::Order::HideFirst); }

// "Funzionamento..." goes back to blue, not to the yellow it was drawn in.
void Dolphin::Label4_MouseMove() {
    Label4.ForeColor = White;
    Label1.ForeColor = Label1.DesignForeColor;
    Label2.ForeColor = Blue;
}

void Dolphin::Form_MouseMove() {
    Label4.ForeColor = Label4.DesignForeColor;
    Label1.ForeColor = Label1.DesignForeColor;
    Label2.ForeColor = Blue;
}

// --- the fair ---

std::vector<std::unique_ptr<Line>> FutShow1::DrawFrames(Form& f) { return shell::DrawLines(f, album::hub::kFutShowLines); }

FutShow1::FutShow1() : Page(AlbumPage()) {
    Wire(Label1.Click, &FutShow1::Label1_Click);
    Wire(Label2.Click, &FutShow1::Label2_Click);
    Wire(Label4.Click, &FutShow1::Label4_Click);
    // Nothing puts the back link out again once it has lit.
    shell::HoverHighlight(White, {Lit(Label4, {})});
}

void FutShow1::Form_Activate() {
    Left = 0;
    Top = 0;
}

// The gallery stands in the screen's corner, over a container sized as if
// it held the gallery, with no page showing.
void FutShow1::Label1_Click() {
    FutShow_Image& gallery = Get<FutShow_Image>();
    gallery.Left = 0;
    gallery.Top = 0;
    gallery.Show();
    Visible = false;
    ResizeContainer(kAlbumResizes[FairOpen]);
}

void FutShow1::Label2_Click() { ShowPage<Pass>(*this); }
void FutShow1::Label4_Click() { ShowPage<Disavventure>(*this, shell::Order::HideFirst); }

// --- the chained galleries ---

namespace {

std::vector<std::unique_ptr<Label>> MakeLinks(Form& f, std::span<const album::ChainLink> links) {
    std::vector<std::unique_ptr<Label>> made;
    for (size_t k = 0; k < links.size(); ++k) {
        Label::Design d = Link(" Avanza...", links[k].Left, links[k].Top, 1215, 375, links[k].ForeColor);
        d.Visible = k == 0;
        made.push_back(std::make_unique<Label>(f, d));
    }
    return made;
}

}  // namespace

ChainedGallery::ChainedGallery(std::span<const char* const> pictures, std::span<const char* const> captions,
                               std::span<const album::ChainLink> links)
    : Page(AlbumPage(7965, 5565)),
      av(MakeLinks(*this, links)),
      Label4(*this, shell::BackLink(5170, Magenta)),
      pictures_(pictures),
      captions_(captions) {
    BackColor = LightGrey;
    for (int k = 1; k <= int(av.size()); ++k) av[k - 1]->Click = [this, k] { av_Click(k); };
    Label4.Click = [this] { Label4_Click(); };

    std::vector<Label*> all;
    std::vector<shell::Hover> rows;
    for (size_t k = 0; k < av.size(); ++k) {
        all.push_back(av[k].get());
        rows.push_back(Lit(*av[k], {}, links[k].Highlight));
    }
    all.push_back(&Label4);
    rows.push_back(Lit(Label4, {}));
    rows.push_back(Resets(ima, all));
    rows.push_back(Resets(*this, all));
    shell::HoverHighlight(White, rows);
}

void ChainedGallery::ShowPicture(int index) {
    ima.Picture = LoadPicture(pictures_[index]);
    if (!captions_.empty()) Caption = captions_[index];
}

// A page loads once: the gallery starts here and never again.
void ChainedGallery::Form_Load() {
    ShowPicture(0);
    av[0]->Visible = false;
    av[0]->Left = ParkLeft(1);
    av[0]->Top = kParkTop;
    av[1]->Left = kSpotLeft;
    av[1]->Top = kSpotTop;
    av[1]->Visible = true;
}

void ChainedGallery::Form_Activate() {
    Left = 0;
    Top = 0;
}

void ChainedGallery::av_Click(int k) {
    int n = int(av.size());
    ShowPicture(k - 1);
    Label& done = *av[k - 1];
    done.Visible = false;
    done.Left = ParkLeft(k);
    done.Top = kParkTop;
    Label& next = *av[k % n];
    next.Left = kSpotLeft;
    next.Top = kSpotTop;
    next.Visible = true;
}

artec_image::artec_image() : ChainedGallery(album::kExhibition, {}, album::kExhibitionLinks) {}

void artec_image::Label4_Click() {
    ShowPage<Artech1>(*this, shell::Order::HideFirst);
    ResizeContainer(kAlbumResizes[ExhibitionBack]);
}

// The captions are kept as the handlers set them, though a page has no caption bar to show them.
dolph_image::dolph_image()
    : ChainedGallery(album::kAttraction, album::kAttractionCaptions, album::kAttractionLinks) {}

void dolph_image::Label4_Click() {
    ShowPage<Dolphin>(*this, shell::Order::HideFirst);
    ResizeContainer(kAlbumResizes[AttractionBack]);
}

// --- the fair's gallery ---

FutShow_Image::FutShow_Image()
    : forms::PopUp({.Caption = "Form1", .ClientWidth = 8505, .ClientHeight = 5565, .BackColor = ButtonFace,
                    .BorderStyle = BorderStyle::Sizable, .ControlBox = true, .MinButton = true, .MaxButton = true,
                    .ShowInTaskbar = true}) {
    // v1 waits in the corner; the others come up one by one along a row, leftwards.
    for (int k = 1; k <= Count; ++k) {
        bool first = k == 1;
        v.push_back(std::make_unique<Image>(
            *this, Image::Design{.Picture = "album/galleries/next_hand.svg",
                                 .Left = first ? 7920.0f : 6480.0f - 600.0f * float(k - 2), .Top = first ? 5040.0f : 4920.0f,
                                 .Width = 480, .Height = 480, .Visible = first}));
        if (k < Count) v.back()->Click = [this, k] { v_Click(k); };
    }
    Wire(Label4.Click, &FutShow_Image::Label4_Click);
    Label4.MousePointer = MousePointer::Default;
}

// At every activation the first picture comes back, whichever icon is showing.
void FutShow_Image::Form_Activate() { ima.Picture = LoadPicture("fut1.bmp"); }

void FutShow_Image::v_Click(int k) {
    ima.Picture = LoadPicture("fut" + std::to_string(k + 1) + ".bmp");
    v[k - 1]->Visible = false;
    v[k]->Visible = true;
}

void FutShow_Image::Label4_Click() {
    Visible = false;
    FutShow1& fair = Get<FutShow1>();
    fair.Visible = true;
    ResizeContainer(kAlbumResizes[FairBack]);
}

// --- the gate ---

// The hint comes seven seconds after the last move over the small picture:
// each move starts the one rest over, so rests never pile up.
Pass::Pass() : album::Pass(kHintSeconds) {
    ButtonFacePage(*this, {&Label1, &Label4});
    Label1.MouseMove = nullptr;
    Label4.MouseMove = nullptr;
    RichTextBox1.MouseMove = nullptr;
    ver.MouseMove = nullptr;
    Wire(Label1.Click, &Pass::Label1_Click);
    Wire(Label4.Click, &Pass::Label4_Click);
    Wire(MouseMove, &Pass::Form_MouseMove);
}

// The word is searched for as the finished gate does; the window it then asks
// for is not part of this build, so the gate simply stays where it is.
void Pass::Label1_Click() {
    if (RichTextBox1.Find(accessWord) == -1) {
        MsgBox("ACCESSO NEGATO!!");
        RichTextBox1.Text = "";
        return;
    }
    MsgBox("ACCESSO CONSENTITO... ");
}

void Pass::Label4_Click() { ShowPage<FutShow1>(*this, shell::Order::HideFirst); }

void Pass::Form_MouseMove() { ver.Caption = ""; }

// --- the roster ---

Label::Design alunni::BackLink() {
    Label::Design d = OpaqueLink(shell::BackLink(5630));
    d.MousePointer = MousePointer::Default;
    return d;
}

alunni::alunni() : Page(AlbumPage(7320, 5895)) {
    Caption = "Alunni..............";
    Wire(Label4.Click, &alunni::Label4_Click);
}

void alunni::Form_Activate() {
    ResizeContainer(kAlbumResizes[RosterShown]);
    Left = 0;
    Top = 0;
}

void alunni::Label4_Click() {
    ResizeContainer(kAlbumResizes[RosterBack]);
    Visible = false;
    Get<Disavventure>().Visible = true;
}

}  // namespace runtime4
