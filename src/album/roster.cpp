/*
 * Holds the fifteen students of the class and runs the roster window, a column of name links each
 * of which fills the card with that student's record and loads their photograph. Two hand icons
 * switch the card between a text view with nicknames and biography and a photograph view. For one
 * student an extra icon opens the sound player. Hovering lights one name red at a time, and the
 * window background puts every name and the back link back.
 */
#include "album/roster.h"

#include "album/players.h"

namespace album {

// Each row gives the name link's caption and width in twips, the card shown when it is clicked,
// and the photograph file. The row index also fixes the link's place, so reordering rows moves the
// names and must keep kSoundRow in step. The link caption and the card name need not match, as the
// last row shows.
const Student kStudents[15] = {
    {"Sorvetti Fulvenzio", 1575, {"SORVETTI FULVENZIO", "VIA DELLE CIVETTE 7 - TORVACE", "TEL. 055/555103",
     "SORBETTO , FULVI",
     "Il primo dell'appello e spesso anche il primo ad arrivare in laboratorio. Tranquillo e paziente, è quello a "
     "cui tutti chiedono di controllare le parentesi graffe. Tifoso viola fino al midollo: il lunedì mattina il suo "
     "umore dipende dal risultato della Fiorentina."},
     "sorvetti.bmp"},
    {"Lumacchi Fulvenzio", 2175, {"LUMACCHI FULVENZIO", "VIA DEL POGGIOLINO 12 - TORVACE", "TEL. 055/555218",
     "GOLPA , LUMACA , FULVIO DUE",
     "Il secondo Fulvenzio della classe: per non confonderlo con il primo lo chiamiamo Golpa. Lento solo di "
     "cognome, quando suona la campanella dell'intervallo è sempre il primo alla macchinetta delle merendine. Ha un "
     "motorino rosso che non parte mai al primo colpo."},
     "golpa.bmp"},
    {"Pelvorra Gustelio", 2175, {"PELVORRA GUSTELIO", "VIA DEI TRE MULINI 41 - SAN PELVIO", "TEL. 055/555347",
     " NEBBO , IL NEBBIA",
     "Detto Nebbo perché alla prima ora è avvolto in una nebbia tutta sua e si sveglia solo verso le dieci. In "
     "compenso al pomeriggio non lo ferma nessuno: ha scritto da solo mezzo programma della calcolatrice e ci ha "
     "spiegato i puntatori meglio del libro."},
     "nebbo.bmp"},
    {"Bessurini Tobiano", 2175, {"BESSURINI TOBIANO", "VIA DEL GRILLAIO 3 - TORVACE", "TEL. 055/555452",
     "BESSURS , TOBI",
     "Il disegnatore ufficiale della classe: i suoi diagrammi di flusso hanno più frecce di un campo da tiro con "
     "l'arco, ma funzionano sempre. Suona la batteria in un gruppo del paese e durante i compiti tamburella sul "
     "banco senza accorgersene."},
     "bessurs.bmp"},
    {"Volpinari Ferulio", 2415, {"VOLPINARI FERULIO", "PIAZZA DEL PALLONE 2 - TORVACE",
     "TEL. 055/555561  CELL. 0337/555561", "BOFRA , LA VOLPE , FERU",
     "Furbo come la volpe del suo cognome, riesce sempre a farsi interrogare il giorno giusto. Gran chiacchierone, "
     "ha il cellulare (beato lui!) e lo fa squillare sempre nel momento sbagliato. Senza di lui le gite sarebbero "
     "molto più noiose."},
     "bofra.bmp"},
    {"Grisotto Sebrino", 2415, {"GRISOTTO SEBRINO", "VIA DELLE GORE 88 - PONTE A TORVACE", "TEL. 055/555674",
     "TREMBA , GRISO",
     "Lo chiamiamo Tremba perché alle interrogazioni trema come una foglia, poi apre bocca e prende sette. È il più "
     "alto della classe e in palestra lo vogliono tutti in squadra a pallavolo. Non ha mai perso una partita di "
     "calcetto del giovedì."},
     "tremba.bmp"},
    {"Pindoli Fulvenzio", 2175, {"PINDOLI FULVENZIO", "VIA DEL CASTAGNOLO 15 - TORVACE", "TEL. 055/555729",
     "DOLVEX , PINDO , FULVIO TRE",
     "Il terzo Fulvenzio (sì, sono tre!). Dolvex è il nome del suo personaggio nei giochi di ruolo, che prende molto "
     "sul serio. In laboratorio conosce a memoria tutti i trucchi del DOS e ci ha salvato più di una volta un "
     "dischetto che sembrava perduto."},
     "dolvex.bmp"},
    {"Dunardi Vasilio", 2055, {"DUNARDI VASILIO", "VIA DEI FORNACIAI 27 - LE CORNIOLE",
     "TEL. 055/555836  CELL. 0338/555836", "DUNARDIS , VASCO",
     "Soprannominato Vasco per come canta (male) le canzoni di Vasco Rossi sul pullman delle gite. Ha il cellulare "
     "e la ragazza, e non abbiamo ancora capito quale dei due chiami più spesso. Generoso con i compiti e con le "
     "merende: un vero amico."},
     "dunardis.bmp"},
    {"Marvezzi Teodrino", 2175, {"MARVEZZI TEODRINO", "VIA DELLA LUCCIOLA 9 - TORVACE", "TEL. 055/555940",
     " TIRVO , TEO , IL PROF",
     "Teo è il secchione buono della classe: sa sempre tutto, ma non se ne vanta mai e passa volentieri gli appunti. "
     "Lo chiamiamo il Prof perché spiega gli esercizi di C meglio di certi libri. Il suo sogno è lavorare con i "
     "computer in una grande azienda."},
     "tirvo.bmp"},
    {"Zhuvan Orsello", 1815, {"ZHUVAN ORSELLO", "VIA DEL MELOGRANO 4 - TORVACE", "TEL. 055/555015",
     "ORSO , ZHUVI",
     "Grande e grosso come un orso, ma buono come il pane. Arrivato a Torvace da piccolo, parla il fiorentino meglio "
     "di tutti noi. Alle tre del pomeriggio ha sempre fame e il suo zaino è una dispensa: se cercate una merenda, "
     "chiedete a lui."},
     "zhuvan.bmp"},
    {"Pernozzi Sirolfo", 2055, {"PERNOZZI SIROLFO", "VIA DEL FOSSO VECCHIO 60 - SAN PELVIO",
     "TEL. 055/555128  CELL.0347/555128", "FERBO , PERNO , SIRO , IL FANTASMA",
     "Il fantasma della classe: risponde all'appello e poi sparisce, e nessuno sa mai dove sia finito. Quando però "
     "si fa vedere porta sempre allegria e una barzelletta nuova. Per lui abbiamo registrato un messaggio tutto suo: "
     "cliccate sull'icona e ascoltate!"},
     "ferbo.bmp"},
    {"Stucchio Tancrelio", 2175, {"STUCCHIO TANCRELIO", "VIA DEI RAMAI 19 - TORVACE", "TEL. 055/555233",
     " MUCRA , TANCRE",
     "Tancrelio è un nome che nessuno riesce a pronunciare, così per tutti è Mucra. Appassionato di motori, smonta e "
     "rimonta un motorino in un pomeriggio. Con il C ha un rapporto complicato, ma alla fine i suoi programmi girano "
     "sempre."},
     "mucra.bmp"},
    {"Zelvanic Bojvan", 2295, {"ZELVANIC BOJVAN", "VIA DELLE VIOLE 31 - PONTE A TORVACE", "TEL. 055/555390",
     "VUSK , BOJO",
     "Bojo è arrivato in classe in seconda e ha imparato l'italiano in pochi mesi, tanto che adesso corregge i "
     "nostri temi. Fortissimo a scacchi, batte anche il professore. Ha insegnato a tutta la classe a dire grazie "
     "nella sua lingua."},
     "vusk.bmp"},
    {"Orlevi Aldebro", 1575, {"ORLEVI ALDEBRO", "VIA DEL PERO 5 - TORVACE", "TEL. 055/555477  CELL.0330/555477",
     "/",
     "Aldebro non ha soprannomi: ci abbiamo provato per cinque anni, ma nessuno gli è mai rimasto attaccato. Preciso "
     "e ordinato, ha i quaderni più belli della scuola e il cellulare sempre carico. È lui che tiene la cassa per la "
     "cena di fine anno."},
     "aldebro.bmp"},
    {"Morvino Nevilo ", 1935, {"MORVINO NEVILO PASCURO", "VIA DELLE FORNACI 73 - LE CORNIOLE", "TEL. 055/555582",
     "NEVE , PASCU , IL PASCURO",
     "Nevilo Pascuro: due nomi, come i nonni. Sempre sorridente, anche alle sette e mezzo alla fermata del pullman. "
     "Il sabato sera fa il cameriere in una pizzeria del paese e ci ha promesso lo sconto per la cena di classe. "
     "Ultimo dell'elenco, mai ultimo negli scherzi."},
     "nevilo.bmp"},
};

namespace {

// Index of the row whose card offers the sound player: Pernozzi, the eleventh entry, whose
// biography asks the reader to click the icon.
constexpr int kSoundRow = 10;

}  // namespace

Label::Design alunni::NameLink(int row) {
    const Student& s = kStudents[row];
    // Names stack 360 twips apart from 120. Row 3 sits at 1200, and row 14 at 5160, whose 255-high
    // link ends at 5415, inside the 5940-high window. Row must lie in 0 to 14.
    return {.Caption = s.caption, .Left = 120, .Top = 120 + 360.0f * float(row), .Width = s.width, .Height = 255,
            .ForeColor = DarkGreen, .Font = {"Lucida Handwriting", 9.75f, true},
            .MousePointer = MousePointer::Hand};
}

alunni::alunni()
    : PopUp({.Caption = "Alunni..............", .ClientWidth = 7320, .ClientHeight = 5940, .BackColor = LightGrey,
             .BorderStyle = BorderStyle::FixedToolWindow}) {
    // A plain list of the fifteen name labels, from which each name's reset list and the lists for
    // the back link and the window are built.
    std::vector<Label*> names(std::begin(Names), std::end(Names));
    std::vector<shell::Hover> hover;
    // Fifteen matches kStudents; each lambda captures its own row by value, so a click passes that
    // row's index.
    for (int row = 0; row < 15; ++row) {
        Names[row]->Click = [this, row] { Name_Click(row); };
        // A name lights red and puts the other names back; the back link keeps its colour.
        std::vector<Label*> others;
        for (Label* l : names)
            if (l != Names[row]) others.push_back(l);
        hover.push_back(shell::Lit(*Names[row], others, Red));
    }
    // The back link lights in the table's white and puts every name back, since moving from a name
    // straight onto it would otherwise leave that name red.
    hover.push_back(shell::Lit(Label4, names));
    std::vector<Label*> all = names;
    all.push_back(&Label4);
    // Only the window background resets everything; the card fields and pictures are not in the
    // table, so a lit name stays lit over them.
    hover.push_back(shell::Resets(*this, all));
    shell::HoverHighlight(White, hover);

    // Image1 and Image2 are the two view switches, and mnm is the sound icon.
    Wire(Image1.Click, &alunni::Image1_Click);
    Wire(Image2.Click, &alunni::Image2_Click);
    Wire(mnm.Click, &alunni::mnm_Click);
    Wire(Label4.Click, &alunni::Label4_Click);
}

void alunni::Form_Load() { shell::CenterForm(*this); }

// The card changes, the view does not: in the photograph view the new
// nicknames and biography wait, hidden, for the switch back.
void alunni::Name_Click(int row) {
    // All five card fields are written whichever view is showing.
    FillCard(kStudents[row].card);
    // Picking any other name hides the icon again.
    mnm.Visible = row == kSoundRow;
    // The photograph is loaded even in the text view; spaic's visibility is set only by the view
    // switches.
    spaic.Picture = LoadPicture(kStudents[row].photo);
}

// The four text boxes take the name, address, phone and nicknames; the biography goes into the
// caption of lax.
void alunni::FillCard(const Card& c) {
    nome.Text = c.nome;
    via.Text = c.via;
    tel.Text = c.tel;
    sopran.Text = c.sopran;
    lax.Caption = c.bio;
}

// Switches to the photograph view: the switch hands over to Image2, the biography, Label20 and
// nicknames hide, and the photograph shows; name, address and phone stay in both views.
void alunni::Image1_Click() {
    Image1.Visible = false;
    Image2.Visible = true;
    lax.Visible = false;
    Label20.Visible = false;
    sopran.Visible = false;
    spaic.Visible = true;
}

// The exact mirror of Image1_Click; the two must toggle the same controls, or a view would keep a
// stray one.
void alunni::Image2_Click() {
    Image2.Visible = false;
    Image1.Visible = true;
    lax.Visible = true;
    Label20.Visible = true;
    sopran.Visible = true;
    spaic.Visible = false;
}

// Opens the sound player, whose search plays ferbo.wav.
void alunni::mnm_Click() { shell::PopUp<Auders1>(); }

void alunni::Label4_Click() { Unload(*this); }

}  // namespace album
