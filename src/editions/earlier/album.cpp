/*
 * Registers this edition's versions of the album windows and information pages with the program,
 * each in place of the corresponding main-program window type. The constructors of the replacement
 * types then move, hide, recaption or rewire controls they already have. The image pop-ups only
 * gain a close box. The roster gets a new name click that starts from the card in kStudents and
 * lays the differences in kCardChanges over it.
 */
#include "editions/earlier/album.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>


namespace earlier {

using shell::Lit;
using shell::Resets;

namespace {

// A control the window did not have yet: out of sight and deaf.
void Absent(Control& c) {
    c.Visible = false;
    // Clearing the handlers as well as hiding the control means that showing it again would not
    // restore its behaviour.
    c.Click = nullptr;
    c.MouseMove = nullptr;
}

// Thumbnail to gallery label: physical education, electronics, fun, study.
constexpr shell::Segment kQuotidianoSlants[] = {
    {930, 2160, 1200, 3480},
    {2730, 2160, 2400, 2640},
    {4530, 2160, 4800, 3480},
    {6330, 2160, 6120, 2640},
};

// Where this build's cards differ from the finished roster's: a nickname
// line, a biography, or both (null: as in the finished roster). The name,
// address and telephone lines are all the same.
struct CardChange {
    // Which card the change applies to, given as a member pointer to one of alunni's name labels;
    // at click time it is compared by address with Names[row].
    Label album::alunni::*name;
    const char* sopran;
    const char* bio;
};

// Label10 and Label16 change only the nickname, Label8 and Label9 change both fields, and the rest
// change only the biography. If two entries named the same label, the later one's non-null fields
// would win.
const CardChange kCardChanges[] = {
    {&album::alunni::Label1, nullptr,
     "Il primo dell'appello e quasi sempre il primo ad arrivare in laboratorio. Calmo e paziente, è quello a cui "
     "tutti chiedono di contare le parentesi graffe. Tifoso viola: il lunedì mattina il suo umore dipende dalla "
     "Fiorentina."},
    {&album::alunni::Label5, nullptr,
     "Il disegnatore della classe: i suoi diagrammi di flusso sono pieni di frecce, ma funzionano sempre. Suona la "
     "batteria in un gruppo del paese e durante i compiti in classe tamburella sul banco senza accorgersene."},
    {&album::alunni::Label7, nullptr,
     "Lo chiamiamo Tremba perché alle interrogazioni trema come una foglia, ma poi prende sempre un bel voto. È il "
     "più alto della classe e a pallavolo lo vogliono tutti in squadra. Il giovedì non manca mai al calcetto."},
    {&album::alunni::Label8, "DOLVEX , PINDO",
     "Il terzo Fulvenzio (proprio così, tre!). Dolvex è il nome del suo personaggio nei giochi di ruolo. In "
     "laboratorio conosce tutti i comandi del DOS e ci ha già salvato più di un dischetto che sembrava perduto."},
    {&album::alunni::Label9, "DUNARDIS",
     "Soprannominato Vasco per come canta (stonato) le canzoni di Vasco Rossi in pullman. Ha il cellulare e la "
     "ragazza, e non abbiamo capito quale dei due gli costi di più. Generoso con i compiti e con le merende."},
    {&album::alunni::Label10, " MARVE , TIRVO , TEO , IL PROF", nullptr},
    {&album::alunni::Label11, nullptr,
     "Grande e grosso come un orso, ma buono come il pane. Vive a Torvace da quando era piccolo e parla il "
     "fiorentino meglio di noi. Verso le tre ha sempre fame: se cercate una merenda, il suo zaino è una dispensa."},
    {&album::alunni::Label12, nullptr,
     "Il fantasma della classe: risponde all'appello e poi sparisce, e nessuno sa dove sia finito. Quando però si "
     "fa vedere porta sempre allegria e una barzelletta nuova, e allora gli perdoniamo tutto."},
    {&album::alunni::Label13, nullptr,
     "Tancrelio è un nome difficile da pronunciare, così per tutti è Mucra. Appassionato di motori, smonta e rimonta "
     "un motorino in un pomeriggio. Con il C litiga spesso, ma alla fine i suoi programmi girano."},
    {&album::alunni::Label15, nullptr,
     "Aldebro non ha soprannomi: ci proviamo da anni, ma nessuno gli resta attaccato. Preciso e ordinato, ha i "
     "quaderni più belli della scuola. È lui che raccoglie i soldi per la cena di fine anno."},
    {&album::alunni::Label16, "NEVE , PASCU , IL PASCURO ", nullptr},
};

}  // namespace

// Each Override pairs a main-program window type with the type shown in its place; the last twelve
// keep their own code and only gain the close box.
void RegisterAlbum(forms::Program& p) {
    p.Override<album::Disavventure, Disavventure>();
    p.Override<album::FutShow1, FutShow1>();
    p.Override<album::Dolphin, Dolphin>();
    p.Override<album::Quotidiano, Quotidiano>();
    p.Override<album::imax2, imax2>();
    p.Override<shell::Thanks, Thanks>();
    p.Override<shell::produzione, produzione>();
    p.Override<album::Mom_studio, Mom_studio>();
    p.Override<album::Prog_futshow, Prog_futshow>();
    p.Override<album::Topa, Topa>();
    p.Override<album::alunni, alunni>();
    p.Override<album::FutShow_Image, WithCloseBox<album::FutShow_Image>>();
    p.Override<album::artec_image, WithCloseBox<album::artec_image>>();
    p.Override<album::dolph_image, WithCloseBox<album::dolph_image>>();
    p.Override<album::Mom_edfisica, WithCloseBox<album::Mom_edfisica>>();
    p.Override<album::Mom_elettr, WithCloseBox<album::Mom_elettr>>();
    p.Override<album::Mom_Divert, WithCloseBox<album::Mom_Divert>>();
    p.Override<album::FutShow_Girl, WithCloseBox<album::FutShow_Girl>>();
    p.Override<album::imax1, WithCloseBox<album::imax1>>();
    p.Override<album::imax3, WithCloseBox<album::imax3>>();
    p.Override<album::Mostro_Nebbo, WithCloseBox<album::Mostro_Nebbo>>();
    p.Override<album::arte, WithCloseBox<album::arte>>();
}

// --- the hub ---

Disavventure::Disavventure() {
    Absent(Label6);
    Label1.Left = 2880;
    Label1.Top = 3720;
    Label5.Left = 3960;
    Label5.Top = 3000;
    // Moving over Image1 resets all five labels; Label6 is left out because it has been made
    // absent.
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label3, &Label5, &Label2}),
        Lit(Label2, {&Label3, &Label5, &Label1}),
        Lit(Label3, {&Label5, &Label1, &Label2}),
        Lit(Label4, {&Label3, &Label5, &Label1, &Label2}),
        Lit(Label5, {&Label3, &Label1, &Label2}),
        Resets(Image1, {&Label1, &Label2, &Label3, &Label4, &Label5}),
    });
}

// --- the fair ---

FutShow1::FutShow1() {
    // Image3 and Image2 go to the lower right, one above the other, with their tops 860 twips
    // apart.
    Image3.Left = 6240;
    Image3.Top = 3420;
    Image2.Left = 6225;
    Image2.Top = 4280;
}

// --- the dolphins ---

Dolphin::Dolphin() {
    Label3.ForeColor = Blue;
    Label3.Font = {"Comic Sans MS", 9.75f, true};
    Label3.Left = 4080;
}

// --- daily life ---

Quotidiano::Quotidiano() {
    // The thumbnails keep their place but lose their click, while Image13 to Image16 are hidden
    // and cleared of handlers through Absent.
    for (Image* thumb : {&Image2, &Image9, &Image10, &Image11}) thumb->Click = nullptr;
    for (Image* gone : {&Image13, &Image14, &Image15, &Image16}) Absent(*gone);
    // The window's own lines are hidden, and the four slants from kQuotidianoSlants are drawn by
    // shell::DrawLines and kept in Slants.
    for (auto& l : Lines) l->Visible = false;
    Slants = shell::DrawLines(*this, kQuotidianoSlants, 2);
    Label1.Left = 240;
    Label1.Top = 3480;
    Label2.Left = 1440;
    Label2.Top = 2640;
    Label5.Left = 5160;
    Label5.Top = 2640;
    struct Spot {
        Image* icon;
        Twips left;
    };
    // Five camera icons in a row at top 4320, 600 twips apart from 2640 to 5040.
    for (Spot s : {Spot{&Image12, 2640}, Spot{&Image4, 3240}, Spot{&Image5, 3840}, Spot{&Image6, 4440},
                   Spot{&Image3, 5040}}) {
        s.icon->Left = s.left;
        s.icon->Top = 4320;
    }
    Image8.ToolTipText = "";
    Image2.Picture = StoredPicture("album/earlier/thumb_edfisica.svg");
    Image9.Picture = StoredPicture("album/earlier/thumb_elettr.svg");
    Image11.Picture = StoredPicture("album/earlier/thumb_divert.svg");
    Image10.Picture = StoredPicture("album/earlier/thumb_studio.svg");
    for (Image* camera : {&Image12, &Image4, &Image5, &Image6, &Image3})
        camera->Picture = StoredPicture("album/earlier/camera.svg");
    for (Image* papers : {&Image7, &Image8}) papers->Picture = StoredPicture("album/earlier/papers.svg");
}

// --- the study gallery ---

Mom_studio::Mom_studio() {
    Height = Height + 240;  // 5700 of client area
    Label4.Top = 5400;
    // Every entry of v is placed on the same spot; entries at index Pictures or beyond are hidden
    // and cleared of handlers through Absent.
    for (int k = 0; k < int(v.size()); ++k) {
        v[k]->Left = 7560;
        v[k]->Top = 5160;
        if (k >= Pictures) Absent(*v[k]);
    }
    Wire(v[Pictures - 1]->Click, &Mom_studio::v3_Click);
}

// Loads the picture file from disc at click time, then hides v[2] and shows v[0] on the shared
// spot.
void Mom_studio::v3_Click() {
    Picture.Picture = LoadPicture("studio1.bmp");
    v[2]->Visible = false;
    v[0]->Visible = true;
}

// --- the fair's programme and photograph ---

Prog_futshow::Prog_futshow() {
    // Clears the mouse-move handler of the form and of every control, so nothing in the window
    // reacts to hovering.
    MouseMove = nullptr;
    for (Control* c : Controls()) c->MouseMove = nullptr;
}

Topa::Topa() {
    Caption = "";
    Width = Width - 120;  // 7320 of client area
}

// --- the roster ---

alunni::alunni() {
    Height = Height - 45;  // 5895 of client area
    sopran.Left = 3120;
    sopran.Top = 2880;
    sopran.Width = 3735;
    sopran.Height = 285;
    // spaic, both images and mnm are taken out of the roster through Absent.
    for (Control* c : std::initializer_list<Control*>{&spaic, &Image1, &Image2, &mnm}) Absent(*c);
    // Each of the first 15 name labels gets the default pointer and a click that passes its row to
    // Name_Click, so Names needs at least 15 entries.
    for (int row = 0; row < 15; ++row) {
        Names[row]->MousePointer = MousePointer::Default;
        Names[row]->Click = [this, row] { Name_Click(row); };
    }
    Label4.MousePointer = MousePointer::Default;
}

void alunni::Name_Click(int row) {
    // Works on a copy, so kStudents is never changed. The loop lays the changed nickname and
    // biography over the copy, and a null field keeps the original text. For Label10, for example,
    // only the nickname is replaced.
    album::Card card = album::kStudents[row].card;
    for (const CardChange& change : kCardChanges) {
        // The change's member pointer is applied to this window, and the resulting label's address
        // is compared with Names[row].
        if (&(this->*change.name) != Names[row]) continue;
        if (change.sopran) card.sopran = change.sopran;
        if (change.bio) card.bio = change.bio;
    }
    FillCard(card);
}

// --- the information pages ---

Thanks::Thanks() {
    // Label6 and Label2 get other texts and are moved and resized to fit them: Label6 ends at
    // 1695, Label1 sits at 2040 and Label2 starts at 3000.
    Label6.Caption =
        "Un sentito grazie a tutti i nostri Professori, che ci hanno seguito con pazienza per tutto l'anno e ci "
        "hanno proposto le iniziative più divertenti; in particolare ringraziamo la Prof.ssa Morandi, che ci ha "
        "introdotto all'informatica teorica, e il Prof. Sartini, che ci ha fatto scoprire il nostro primo "
        "linguaggio di programmazione.";
    Label6.Left = 2280;
    Label6.Top = 120;
    Label6.Width = 4695;
    Label6.Height = 1575;
    Label1.Left = 2160;
    Label1.Top = 2040;
    Label2.Caption =
        "Un grazie a Fantoni e Lapini per la grafica e a Ciampi per il fotomontaggio della classe, e a tutti "
        "quelli che hanno provato e giudicato le versioni beta (e ne hanno sopportato i difetti).";
    Label2.Left = 120;
    Label2.Top = 3000;
    Label2.Width = 4935;
    Label2.Height = 1215;
}

produzione::produzione() {
    // The jokes were not corrected yet and the disc had no start program;
    // the typing errors had hunters of their own.
    const std::string later[] = {"CORREZIONE DELLE BOMBE", "STRUTTURA DEL PROGRAMMA DI AVVIO DEL CD"};
    std::vector<shell::Credit> credits;
    // Copies the shared credits in their order, skips every role listed in later, then adds one
    // role at the end before the text is built.
    for (const shell::Credit& c : shell::kCredits)
        if (std::find(std::begin(later), std::end(later), c.role) == std::end(later)) credits.push_back(c);
    credits.push_back({"CACCIATORI DI ERRORI DI BATTITURA", "Vannucci, Cecchi"});
    Label2.Caption = shell::CreditsText(credits);
    Label2.Left = 120;
    Label2.Top = 960;
    Label2.Width = 7095;
    Label2.Height = 3135;
}

// --- the pizzeria ---

imax2::imax2() {
    Label1.Left = 6120;
    Label1.Top = 0;
    // The blanks put each dish on a line of its own in the narrow label.
    Label6.Caption = "-PIZZA ALLA COSMARELLA" + std::string(14, ' ') + "-PIZZA ALLE RIGHE" + std::string(22, ' ') +
                     "-PIZZA AL VETTORE" + std::string(10, ' ') + "-FICACCIA RIPIENA" + std::string(14, ' ') +
                     "-HOLLERBY ATOMICO" + std::string(12, ' ') + "-SARSICCE AR' FOCO" + std::string(27, ' ') +
                     "-RISO AL ZHUVAN" + std::string(14, ' ') + "-TIRAMISU' DEL PROF";
    // At 1215 wide the label is narrow enough that the blank runs push each dish onto its own
    // line.
    Label6.Left = 6000;
    Label6.Top = 360;
    Label6.Width = 1215;
    Label6.Height = 4455;
}

}  // namespace earlier
