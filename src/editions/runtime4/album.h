#pragma once
// The class album as the version-4 build has it: the hub drawn as a staircase
// of boxes, the exhibition, the dolphins and the fair, the galleries as pages
// of the container (which grows to hold them), the fair's gallery as a window
// of its own, the gate, and a roster page that nothing opens.
//
// The pictures, link pointers, roster names and gallery link types are the
// finished album's; the gate is its page with this build's handlers.
#include <memory>
#include <span>
#include <vector>

#include "album/galleries.h"
#include "album/gate.h"
#include "album/hub.h"
#include "album/picture_stepper.h"
#include "album/roster.h"
#include "editions/runtime4/container.h"

namespace runtime4 {

using namespace forms;

class Starter;

// This build's album pages take the desktop's button face, and so do their opaque links.
Form::Design AlbumPage(Twips width = 7320, Twips height = 4860);
Label::Design OpaqueLink(Label::Design d);

// The album's hub.
class Disavventure : public Page {
public:
    Disavventure();
    static std::vector<std::unique_ptr<Line>> DrawFrames(Form& f);
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();
    void Image1_Click();
    void Form_MouseMove();

    // Drawn before the links, whose opaque rectangles then cover them.
    std::vector<std::unique_ptr<Line>> Lines{DrawFrames(*this)};
    Label Label1{*this, OpaqueLink(Link(" MediaRtech....", 720, 720, 1815, 375, Blue))};
    Label Label2{*this, OpaqueLink(Link(" Future Show....", 2040, 1680, 1935, 375, DarkGreen))};
    Label Label3{*this, OpaqueLink(Link(" Alunni.....", 3480, 2640, 1695, 375, Red))};
    Label Label5{*this, OpaqueLink(Link(" Vita Quotidiana....", 4440, 3600, 2295, 375, Yellow))};
    Image Image3{*this, {.Picture = "runtime4/album/chalk.svg", .Left = 2400, .Top = 3000, .Width = 495, .Height = 990,
                         .Stretch = true}};
    Image Image1{*this, {.Picture = "runtime4/album/exercises.svg", .Left = 2400, .Top = 4080, .Width = 480,
                         .Height = 480, .MousePointer = MousePointer::Hand}};
    Label Label4{*this, OpaqueLink(shell::BackLink())};
};

// The exhibition.
class Artech1 : public Page {
public:
    Artech1();
    static std::vector<std::unique_ptr<Line>> DrawFrames(Form& f);
    void Form_Activate() override;
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

    Image Image1{*this, album::hub::kArtechPicture};
    // Drawn before the links, whose opaque rectangles then cover them.
    std::vector<std::unique_ptr<Line>> Lines{DrawFrames(*this)};
    Label Label1{*this, album::hub::kArtechTitle};
    Label Label2{*this, album::hub::kArtechText};
    Label Label3{*this, OpaqueLink(album::hub::EyeLink(" Immagini...", 3840, 3600, 1455, 375, Blue))};
    Label Label4{*this, OpaqueLink(Link(" CyberFin...", 4920, 4320, 1455, 375, Yellow))};
    Label Label5{*this, OpaqueLink(shell::BackLink())};
};

// The dolphins: the text moved up to make room for a second, dead, link.
class Dolphin : public Page {
public:
    Dolphin();
    static std::vector<std::unique_ptr<Line>> DrawFrames(Form& f);
    void Form_Activate() override;
    void Label1_Click();
    void Label4_Click();
    void Form_MouseMove();
    void Label4_MouseMove();

    Image Image1{*this, album::hub::kDolphinPicture};
    // Drawn before the links, whose opaque rectangles then cover them.
    std::vector<std::unique_ptr<Line>> Lines{DrawFrames(*this)};
    Label Label3{*this, {.Caption = "Nuotare con un delfino è un'esperienza piacevole? Certo, ma non è da tutti! "
                                    "Ora la CyberFin vi offre un incontro virtuale con un gruppo di simpaticissimi "
                                    "delfini: basta un casco, un paio di guanti e un po' di fantasia.",
                         .Left = 4080, .Top = 120, .Width = 3015, .Height = 2055, .ForeColor = Blue,
                         .Font = {"Comic Sans MS", 9.75f, true}}};
    Label Label1{*this, OpaqueLink(album::hub::EyeLink("Immagini...", 4200, 3480, 1455, 375, DarkGreen))};
    Label Label2{*this, OpaqueLink(Link("Funzionamento...", 4680, 4200, 2055, 375, Yellow))};
    Label Label4{*this, OpaqueLink(shell::BackLink(4560))};
};

// The fair, without the day programme and the joke.
class FutShow1 : public Page {
public:
    FutShow1();
    static std::vector<std::unique_ptr<Line>> DrawFrames(Form& f);
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();

    Image Image1{*this, album::hub::kFairPicture};
    // Drawn before the links, whose opaque rectangles then cover them.
    std::vector<std::unique_ptr<Line>> Lines{DrawFrames(*this)};
    Label Label3{*this, album::hub::kFairTitle};
    Label Label6{*this, album::hub::kFairText};
    Label Label1{*this, OpaqueLink(album::hub::EyeLink("Immagini...", 2400, 3600, 1455, 375, Yellow))};
    Label Label2{*this, OpaqueLink(album::hub::EyeLink("Ragazze...", 4200, 4320, 1215, 375, DarkGreen))};
    Label Label4{*this, OpaqueLink(shell::BackLink())};
};

// The exhibition's and the dolphins' galleries: pages whose " Avanza..." links
// hand the one spot in the corner over to each other. They are loaded once
// and only hidden, so they go on from where the user left them.
class ChainedGallery : public Page {
public:
    ChainedGallery(std::span<const char* const> pictures, std::span<const char* const> captions,
                   std::span<const album::ChainLink> links);
    void Form_Load() override;
    void Form_Activate() override;
    void av_Click(int k);  // k from 1
    virtual void Label4_Click() = 0;

    Image ima{*this, {.Width = 7335, .Height = 4935}};
    std::vector<std::unique_ptr<Label>> av;
    Label Label4;

private:
    void ShowPicture(int index);
    std::span<const char* const> pictures_;
    std::span<const char* const> captions_;
};

class artec_image : public ChainedGallery {
public:
    artec_image();
    void Label4_Click() override;
};

class dolph_image : public ChainedGallery {
public:
    dolph_image();
    void Label4_Click() override;
};

// The fair's gallery: a window beside the container, twelve pictures, and a
// row of icons that appear one by one and stop at the last.
class FutShow_Image : public forms::PopUp {
public:
    static constexpr int Count = 12;

    FutShow_Image();
    void Form_Activate() override;
    void v_Click(int k);  // k from 1
    void Label4_Click();

    Image ima{*this, {.Width = 8535, .Height = 5535}};
    std::vector<std::unique_ptr<Image>> v;  // v[0] is v1
    Label Label4{*this, shell::BackLink(5270)};
};

// The gate: the finished album's page, slower to give its hint and without highlights.
class Pass : public album::Pass {
public:
    Pass();
    void Label1_Click();
    void Label4_Click();
    void Form_MouseMove();
};

// The roster as a page: the names only, reached by no link of the build.
class alunni : public Page {
public:
    alunni();
    void Form_Activate() override;
    void Label4_Click();

    Label Label1{*this, album::alunni::NameLink(0)};
    Label Label2{*this, album::alunni::NameLink(1)};
    Label Label3{*this, album::alunni::NameLink(2)};
    Label Label5{*this, album::alunni::NameLink(3)};
    Label Label6{*this, album::alunni::NameLink(4)};
    Label Label7{*this, album::alunni::NameLink(5)};
    Label Label8{*this, album::alunni::NameLink(6)};
    Label Label9{*this, album::alunni::NameLink(7)};
    Label Label10{*this, album::alunni::NameLink(8)};
    Label Label11{*this, album::alunni::NameLink(9)};
    Label Label12{*this, album::alunni::NameLink(10)};
    Label Label13{*this, album::alunni::NameLink(11)};
    Label Label14{*this, album::alunni::NameLink(12)};
    Label Label15{*this, album::alunni::NameLink(13)};
    Label Label16{*this, album::alunni::NameLink(14)};
    Line Line1{*this, {.X1 = 2760, .Y1 = 120, .X2 = 2760, .Y2 = 5640, .BorderWidth = 2}};
    Label Label4{*this, BackLink()};

private:
    static Label::Design BackLink();
};

}  // namespace runtime4
