#pragma once
// The video and sound players: four video players of one design, told apart
// by a row each, and the player of the class's favourite line.
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/program.h"
#include "shell/conventions.h"

namespace album {

using namespace forms;

// The drive letter typed last into a video player's box, as typed: every video
// player opened later starts from it. One string for the whole program, empty
// when the program starts; only the run link writes it, only a player's load
// reads it.
extern std::string DriveLetter;
// Empties DriveLetter. A program whose windows include the players calls it
// from its Setup, so that each run starts without a letter even when several
// programs run one after another in one process.
void ClearDriveLetter();

// What sets one video player apart from the others.
struct VideoRow {
    const char* file;                 // in the multimedia folder of the disc's drive
    Twips clientWidth, clientHeight;
    Twips boxTop;                     // the letter box
    bool controlShown;                // the multimedia control at opening
    forms::MousePointer linkPointer;  // of the run link and the back link
    bool textResetsRunLink;           // the explanation and the letter box put the run link back
};

// A video player: the explanation, an icon joined to the frame round the letter
// box and the run link, the multimedia control and the back link.
class VideoPlayer : public PopUp {
public:
    void Form_Load() override;
    void Form_Activate() override;
    void go_Click();
    void Label4_Click();

protected:
    explicit VideoPlayer(const VideoRow& row);

private:
    const VideoRow& row_;
    void StartVideo();

public:
    Label spiega1{*this, {.Caption = "Questo video mostra alcuni tipici momenti della vita quotidiana. Per poter vedere il "
                                     "video, scrivere nel riquadro la lettera (in minuscolo) che contrassegna il proprio "
                                     "Cd-Rom e poi eseguire tramite Esegui Video....",
                          .Left = 240, .Top = 120, .Width = 5655, .Height = 1095, .ForeColor = DarkRed,
                          .Font = {"Times New Roman", 11.25f, true}}};
    Image Image13{*this, {.Picture = "album/players/video.svg", .Left = 240, .Top = 1440, .Width = 480, .Height = 480,
                          .MousePointer = MousePointer::Hand, .ToolTipText = "Un Video Sulla nostra Classe..."}};
    TextBox filetxt{*this, {.Left = 1680, .Top = row_.boxTop, .Width = 975, .Height = 285, .MaxLength = 1}};
    Label go{*this, PlayerLink(" Esegui Video...", 2760, 1410, 2055, row_.linkPointer)};
    MMControl MMControl1{*this, {.Left = 960, .Top = 2040, .Width = 4200, .Height = 375, .Visible = row_.controlShown}};
    Label Label4{*this, PlayerLink(" Ritorno...", 0, 2640, 1215, row_.linkPointer)};
    std::vector<std::unique_ptr<Line>> Lines;

    static Label::Design PlayerLink(std::string caption, Twips left, Twips top, Twips width,
                                    forms::MousePointer pointer);
};

class Videor : public VideoPlayer {
public:
    Videor();
};

class Videor2 : public VideoPlayer {
public:
    Videor2();
};

class videor3 : public VideoPlayer {
public:
    videor3();
};

class videor4 : public VideoPlayer {
public:
    videor4();
};

// The sound player: it finds its file by itself, so it has no letter box.
class Auders1 : public PopUp {
public:
    Auders1();
    void Form_Load() override;
    void go_Click();
    void Label4_Click();

    Label spiega1{*this, {.Caption = "Questo file audio ricorda la battuta del prof. Mastrilli che è stata per lungo "
                                     "tempo 'usata' su Pernozzi. Per poter ascoltare il file eseguire Esegui Audio....",
                          .Left = 240, .Top = 240, .Width = 5775, .Height = 855, .ForeColor = DarkRed,
                          .Font = {"Times New Roman", 11.25f, true}}};
    Image Image1{*this, {.Picture = "album/players/sound.svg", .Left = 120, .Top = 1320, .Width = 720, .Height = 600}};
    Label go{*this, VideoPlayer::PlayerLink(" Esegui Audio...", 2160, 1410, 2055, MousePointer::Custom)};
    MMControl MMControl1{*this, {.Left = 960, .Top = 2040, .Width = 4200, .Height = 375, .Visible = false}};
    Label Label4{*this, VideoPlayer::PlayerLink(" Ritorno...", 0, 2640, 1215, MousePointer::Custom)};
    std::vector<std::unique_ptr<Line>> Lines;
};

}  // namespace album
