#include "album/players.h"

#include "forms/files.h"

namespace album {

using shell::Lit;
using shell::Resets;

std::string DriveLetter;

void ClearDriveLetter() { DriveLetter.clear(); }

namespace {

// The drives a player may look at, in the order it looks. A video comes from
// any of them that the user names; the sound is searched for only up to l.
constexpr const char* kVideoDrives[] = {"c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"};
constexpr const char* kSoundDrives[] = {"c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};

std::string MediaPath(const std::string& drive, const std::string& file) {
    return drive + ":\\multimedia\\" + file;
}

void Play(MMControl& device, const std::string& path) {
    device.FileName = path;
    device.Command = "open";
    device.Command = "play";
}

// The frame round the box and the run link, and the connector from the
// picture on the left, broken where the two halves met.
std::vector<std::unique_ptr<Line>> PlayerLines(Form& f, Twips connectorBreak) {
    const shell::Segment lines[] = {
        {1440, 1320, 4800, 1320}, {4800, 1320, 4800, 1800}, {4800, 1800, 1440, 1800}, {1440, 1800, 1440, 1320},
        {840, 1560, connectorBreak, 1560}, {connectorBreak, 1560, 1440, 1560},
    };
    return shell::DrawLines(f, lines, 2);
}

Form::Design PlayerWindow(std::string caption, Twips width, Twips height) {
    return {.Caption = std::move(caption), .ClientWidth = width, .ClientHeight = height, .BackColor = LightGrey,
            .BorderStyle = BorderStyle::FixedSingle, .ShowInTaskbar = true};
}

// Videor's links ask for a pointer of their own and were never given one, so
// they show the ordinary arrow; the later players show the hand.
constexpr VideoRow kVideor{"elettro.avi", 6180, 3000, 1410, true, MousePointer::Custom, true};
constexpr VideoRow kVideor2{"classe.avi", 6150, 2970, 1420, false, MousePointer::Hand, false};
constexpr VideoRow kVideor3{"best02.avi", 6150, 2970, 1420, false, MousePointer::Hand, false};
constexpr VideoRow kVideor4{"best03.avi", 6150, 2970, 1420, false, MousePointer::Hand, false};

}  // namespace

Label::Design VideoPlayer::PlayerLink(std::string caption, Twips left, Twips top, Twips width,
                                      forms::MousePointer pointer) {
    Label::Design d = Link(std::move(caption), left, top, width, 375, Blue);
    d.MousePointer = pointer;
    return d;
}

// --- the video players ---

VideoPlayer::VideoPlayer(const VideoRow& row)
    : PopUp(PlayerWindow("Esecutore di Video.....", row.clientWidth, row.clientHeight)), row_(row) {
    Lines = PlayerLines(*this, 1080);
    Wire(go.Click, &VideoPlayer::go_Click);
    Wire(Label4.Click, &VideoPlayer::Label4_Click);
    // Each link lights only itself: going from one straight onto the other
    // leaves both lit until the pointer crosses the window.
    std::vector<shell::Hover> hover = {
        Lit(go, {}),
        Lit(Label4, {}),
        Resets(*this, {&go, &Label4}),
    };
    if (row.textResetsRunLink) {
        hover.push_back(Resets(filetxt, {&go}));
        hover.push_back(Resets(spiega1, {&go}));
    }
    shell::HoverHighlight(White, hover);
}

void VideoPlayer::Form_Load() {
    shell::CenterForm(*this);
    filetxt.Text = DriveLetter;
}

// Once a drive has been run, every later opening starts its video at once,
// with the control left hidden where it was hidden.
void VideoPlayer::Form_Activate() { StartVideo(); }

void VideoPlayer::go_Click() {
    DriveLetter = filetxt.Text.get();
    MMControl1.Visible = true;
    StartVideo();
}

void VideoPlayer::Label4_Click() { Unload(*this); }

// The letter must be typed exactly, in lower case; "o" is the first letter
// past the drives the players know, so only it gets an answer.
void VideoPlayer::StartVideo() {
    const std::string& typed = filetxt.Text.get();
    for (const char* drive : kVideoDrives) {
        if (typed == drive) {
            Play(MMControl1, MediaPath(drive, row_.file));
            return;
        }
    }
    if (typed == "o") MsgBox(" Spiacenti, il programma supporta fino alla lettera N!");
}

Videor::Videor() : VideoPlayer(kVideor) {}
Videor2::Videor2() : VideoPlayer(kVideor2) {}
videor3::videor3() : VideoPlayer(kVideor3) {}
videor4::videor4() : VideoPlayer(kVideor4) {}

// --- the sound player ---

Auders1::Auders1() : PopUp(PlayerWindow("Esecutore di File Sonori.....", 6180, 3000)) {
    Lines = PlayerLines(*this, 960);
    Wire(go.Click, &Auders1::go_Click);
    Wire(Label4.Click, &Auders1::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(go, {}),
        Lit(Label4, {}),
        Resets(*this, {&go, &Label4}),
        Resets(spiega1, {&go}),
    });
}

void Auders1::Form_Load() { shell::CenterForm(*this); }

// The first drive whose multimedia folder holds the sound plays it; the name
// must come back exactly as written. The control stays hidden throughout.
void Auders1::go_Click() {
    for (const char* drive : kSoundDrives) {
        const std::string path = MediaPath(drive, "ferbo.wav");
        if (forms::Dir(path) == "ferbo.wav") {
            Play(MMControl1, path);
            return;
        }
    }
}

void Auders1::Label4_Click() { Unload(*this); }

}  // namespace album
