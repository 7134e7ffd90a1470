#pragma once
// The start window of the edition, its notice window for what the edition
// leaves out, and the jokes window.
#include <memory>
#include <vector>

#include "editions/preview/design.h"
#include "shell/info.h"

namespace shell {
class Starter;
}  // namespace shell

namespace preview {

// The start window: an ordinary window of its own, in the taskbar. Unloading
// it ends the program, since every other window has been closed by then.
class Starter : public PopUp {
public:
    Starter();
    void Form_Load() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();

    Image title1;
    Label Label1;
    Label Label2;
    Label Label3;
    Label Label4;
    Image Image2;
    Image Image3;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Starter(const shell::Starter& main);
};

// The notice that a window is still being built, for every link to a
// section that the edition does not have.
class DEMO : public Centred {
public:
    DEMO();
    void Label4_Click();

    Image Image1{*this, {.Picture = "preview/demo_figure.svg", .Left = 0, .Top = 0, .Width = 5325, .Height = 3990,
                         .Stretch = true}};
    Image Image2{*this, {.Picture = "preview/demo_words.svg", .Left = 1680, .Top = 960, .Width = 2715, .Height = 1335,
                         .Stretch = true}};
    Label Label4{*this, {.Caption = " Ritorno...", .Left = 2640, .Top = 3360, .Width = 1215, .Height = 375,
                         .ForeColor = Blue, .Font = LinkFont, .Opaque = true, .BackColor = White,
                         .MousePointer = MousePointer::Hand}};
};

// The main program's jokes window with a dialog frame and the close box; its
// box names no file: the window reads the jokes itself each time it comes to
// the front.
class Bombe : public shell::Bombe {
public:
    Bombe();
    void Form_Activate() override;

    RichTextBox& testo = RichTextBox1;
};

}  // namespace preview
