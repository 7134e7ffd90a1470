#pragma once
// The small program that the disc offers first: one window with a picture and
// two links, one that starts the disc's installer and one that quits. Two
// launchers share the window: the closing one (Tarvio, shipped again as
// Tarvio4) ends after either link; the staying one (Trelvik) stays open after
// an install, so the user may try again.
#include <memory>
#include <optional>
#include <string>

#include "forms/form.h"
#include "forms/program.h"

namespace launcher {

using namespace forms;

// True when the file is there and its length is not 0: a missing, unreadable
// or empty installer counts as absent. No message, no other effect.
bool FileExists(const std::string& path);

// What sets one launcher apart from the other.
struct Variant {
    std::string Caption;
    Twips ClientWidth = 0, ClientHeight = 0;
    bool CentreOnLoad = false;           // CenterForm from Form_Load as well as the start-up position
    std::optional<Image::Design> Title;  // Image1
    Image::Design Picture;               // Image3
    Label::Design Exit;                  // Label3
    Label::Design Install;               // Label1
    bool BackgroundResets = false;       // whether the window's own moves reset the links
    std::string Failure;                 // when the installer is missing or empty
    bool EndsAfterInstall = false;
};

extern const Variant Closing;
extern const Variant Staying;

class autorunner : public PopUp {
public:
    explicit autorunner(const Variant& v);
    void Form_Load() override;
    void Label1_Click();
    void Label3_Click();

    const Variant& variant;
    // The picture first, so that the title and both links paint over it.
    Image Image3;
    std::unique_ptr<Image> Image1;
    Label Label3;
    Label Label1;
    // Below the client area, never seen: its text names the program the install link starts.
    TextBox txtfile{*this, {.Text = "SETUP.EXE", .Left = 1800, .Top = 8160, .Width = 4335, .Height = 375}};
};

// The window of each launcher, as its program loads it.
class ClosingAutorunner final : public autorunner {
public:
    ClosingAutorunner() : autorunner(Closing) {}
};

class StayingAutorunner final : public autorunner {
public:
    StayingAutorunner() : autorunner(Staying) {}
};

}  // namespace launcher
