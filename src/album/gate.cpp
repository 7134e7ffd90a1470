#include "album/gate.h"

#include <cstdio>

#include "forms/codepage.h"

namespace album {

using shell::Lit;
using shell::Resets;

namespace {

constexpr int kRestSeconds = 4;
constexpr const char* kDiscWord = "7kvetra";

// Seconds since a time of day, across midnight as the pauses measure them.
double Since(double start) {
    double elapsed = Timer() - start;
    return elapsed < 0 ? elapsed + 86400 : elapsed;
}

constexpr const char* kGirls[] = {"girl1.bmp", "girl2.bmp", "girl3.bmp", "girl4.bmp", "girl5.bmp", "girl6.bmp"};

const Gallery kGatedGallery{
    .Caption = "Le Ragazze del FuturShow...", .ClientWidth = 4230, .ClientHeight = 5025,
    .BorderStyle = BorderStyle::SizableToolWindow, .BoxWidth = 4095, .BoxHeight = 4215, .SpotLeft = 3720,
    .SpotTop = 4440, .Pictures = kGirls, .Captions = {}, .Links = {}, .FirstIconDesigned = false,
    .FirstIconOnActivation = true, .BackTop = 4680, .BackColor = Blue, .BackHighlight = BrightGreen,
    .WindowResets = true};

}  // namespace

Pass::Pass() : Pass(kRestSeconds) {}

Pass::Pass(int restSeconds) : Page(shell::PageDesign()), restSeconds_(restSeconds) {
    Wire(Label1.Click, &Pass::Label1_Click);
    Wire(Label4.Click, &Pass::Label4_Click);
    Wire(Image2.MouseMove, &Pass::Image2_MouseMove);
    shell::HoverHighlight(White, {
        Lit(Label1, {}, Red),
        Lit(Label4, {}),
        Resets(RichTextBox1, {&Label4, &Label1}),
        Resets(ver, {&Label1}),
    });
    Wire(MouseMove, &Pass::Form_MouseMove);
}

// An empty word is found in no text, so the gate would refuse everyone for
// good and its hint would show nothing: that setting is broken, and the
// disc's word stands in for it. So it does for a setting that is not valid
// text (its bytes come as U+FFFD), which no one could type.
std::string Pass::AccessWord() {
    std::string word = GetSetting("gate/access-word", kDiscWord);
    const char* broken = word.empty()                                  ? "empty"
                         : word.find("\xEF\xBF\xBD") != std::string::npos ? "not valid text"
                                                                       : nullptr;
    if (!broken) return word;
    std::fprintf(stderr, "setting gate/access-word: %s, the disc's word applies\n", broken);
    return kDiscWord;
}

std::string Pass::Hint() const { return "LA PASSWORD E':  " + UpperCase(accessWord); }

void Pass::Form_Activate() {
    Left = 0;
    Top = 0;
}

// The typed text is searched for the access word only through the box's own
// find: a whole word, capitals or not. A match stays selected in the box.
void Pass::Label1_Click() {
    if (RichTextBox1.Find(accessWord) == -1) {
        MsgBox("ACCESSO NEGATO!!");
        RichTextBox1.Text = "";
        return;
    }
    MsgBox("ACCESSO CONSENTITO... ");
    shell::PopUp<FutShow_Girl>();
}

void Pass::Label4_Click() { shell::ShowPage<FutShow1>(*this, shell::Order::HideFirst); }

// The hint shows once the pointer has rested four seconds (or the gate's own
// rest) since its last move over the small picture, measured as WaitSeconds measures a pause, with the
// page's events going on meanwhile. A move during the rest only starts it over:
// the handler already waiting waits longer, so pauses never stack up however
// much the pointer wanders.
void Pass::Image2_MouseMove() {
    restFrom_ = Timer();
    if (resting_) return;
    resting_ = true;
    Program& p = Program::Current();
    for (double rested; (rested = Since(restFrom_)) < restSeconds_;) {
        p.Yield(restSeconds_ - rested);
        if (p.Ending()) return;
    }
    resting_ = false;
    ver.Caption = Hint();
}

// The background empties the hint at once, even while a rest runs; the rest
// itself goes on and writes the hint again when it ends.
void Pass::Form_MouseMove() {
    ver.Caption = "";
    Label4.ForeColor = Label4.DesignForeColor;
    Label1.ForeColor = Label1.DesignForeColor;
}

FutShow_Girl::FutShow_Girl() : PictureStepper(kGatedGallery) {}

// Back to the hub, not to the gate: the gate goes out of sight with the gallery.
void FutShow_Girl::Label4_Click() {
    Disavventure& hub = Get<Disavventure>();
    hub.Left = 0;
    hub.Top = 0;
    Unload(*this);
    Get<Pass>().Visible = false;
    hub.Visible = true;
}

}  // namespace album
