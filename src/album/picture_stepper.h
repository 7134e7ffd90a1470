#pragma once
// The album's galleries: one picture at a time and one visible "next" control
// that loads the following picture of a fixed, endless sequence and hands over
// to the next control. Each gallery is only its table; the window logic is here.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "shell/container.h"

namespace album {

using namespace forms;

// One " Avanza..." link of a chained gallery, as it was placed at design.
struct ChainLink {
    Twips Left, Top;
    Color ForeColor;
    std::optional<Color> Highlight{};  // when the pointer turns it another colour than white
};

// A gallery window as it was designed.
struct Gallery {
    const char* Caption;
    Twips ClientWidth, ClientHeight;
    forms::BorderStyle BorderStyle;
    // The picture box at (0, 0): its design size (a picture shows at its own size).
    Twips BoxWidth, BoxHeight;
    // Where the visible "next" control stands.
    Twips SpotLeft, SpotTop;
    // The files shown one after the other, from the first.
    std::span<const char* const> Pictures;
    // The window caption set with each picture, where the gallery has them.
    std::span<const char* const> Captions;
    // Chained links ("next" control K loads picture K); none: stacked icons
    // ("next" control K loads picture K + 1).
    std::span<const ChainLink> Links;
    // Icons only: whether v1 is visible at design, and whether activation shows it.
    bool FirstIconDesigned;
    bool FirstIconOnActivation;
    // The back link: its top, design colour, highlight, and whether the
    // window's own background sets it back (the picture box always does).
    Twips BackTop;
    Color BackColor;
    Color BackHighlight;
    bool WindowResets;
};

class PictureStepper : public PopUp {
public:
    explicit PictureStepper(const Gallery& design);

    void Form_Load() override;
    void Form_Activate() override;
    // The clicks of the icons v1, v2... and of the links av1, av2..., k from 1.
    void v_Click(int k);
    void av_Click(int k);
    virtual void Label4_Click();

    int Count() const { return int(Design.Pictures.size()); }

    const Gallery Design;
    // The picture box (ima, axe or lax): behind the controls that follow it.
    Image Picture;
    // Stacked icons: v[0] is v1.
    std::vector<std::unique_ptr<Image>> v;
    // Chained " Avanza..." links: av[0] is av1.
    std::vector<std::unique_ptr<Label>> av;
    Label Label4;

private:
    void ShowPicture(int index);  // from 0
};

}  // namespace album
