/*
 * Runs the teachers' page from one table of eleven entries, listed in screen order. Each entry
 * ties a row to a prufi label member, its caption and width, the paragraph a click shows, and
 * whether the video icon goes with it. Name builds a label's design from the table while the
 * members are being initialised, and Names resolves the member pointers against a live page. The
 * constructor wires every name to Teacher_Click with its row, hooks up the video icon and the back
 * link, and builds the hover highlighting. Teacher_Click then fills the spy panel and shows or
 * hides Image13.
 */
#include "album/teachers.h"

#include "album/players.h"

namespace album {

using shell::Lit;
using shell::Resets;

namespace {

// One teacher: the name label, its caption and width, the paragraph that a
// click puts in the panel, and whether the video icon comes with it.
struct Teacher {
    // A pointer to member, so the shared constexpr table can name a label without needing an
    // object; Names applies it to this page with ->*. The member numbers do not follow the rows:
    // row 2 is Label8 and row 8 is Label2.
    Label prufi::*label;
    const char* caption;
    Twips width;
    const char* paragraph;
    // Only the ninth entry sets it; Teacher_Click copies it straight into Image13.Visible.
    bool video;
};

// Top to bottom, as the names stand on the page.
constexpr Teacher kTeachers[11] = {
    {&prufi::Label1, "Prof. Ghislardi Amadeno", 3015,
     "Il prof. Ghislardi è il nostro insegnante di informatica teorica. Con lui abbiamo imparato a ragionare prima "
     "di scrivere: algoritmi, metodo top-down e soprattutto diagrammi di flusso, disegnati alla lavagna con rombi e "
     "rettangoli perfetti. Ripeteva sempre che un buon diagramma vale più di cento righe di codice. Quest'anno ci ha "
     "accompagnato anche alla fiera di Bologna, guida instancabile tra gli stand.",
     false},
    {&prufi::Label8, "Prof. Sfondrini Ermelio", 3015,
     "Il prof. Sfondrini ci ha presi per mano ai primi algoritmi e non ci ha lasciati finché non abbiamo scritto da "
     "soli i nostri programmi nel linguaggio C. Cicli, vettori, matrici e funzioni: ogni ora di laboratorio era una "
     "piccola sfida, e ogni errore di compilazione una scusa per spiegare ancora, con una pazienza infinita. Il suo "
     "motto: «Il computer fa quello che gli dici, non quello che pensi!»",
     false},
    {&prufi::Label7, "Prof. Pignatoro Ildero", 3015,
     "Il prof. Pignatoro insegna sistemi e automazione. Con lui abbiamo scoperto che un semaforo, un ascensore o una "
     "lavatrice sono automi a stati finiti, e li abbiamo disegnati con cerchi e frecce fino a riempire interi "
     "quaderni. Le sue lezioni partivano sempre da un esempio di tutti i giorni: alla fine anche il distributore di "
     "merendine del corridoio ci sembrava una macchina da studiare.",
     false},
    {&prufi::Label6, "Prof. Mastrilli Ruggerio", 2535,
     "Il prof. Mastrilli è il nostro insegnante di elettronica: resistenze, condensatori, transistor e porte logiche "
     "non hanno segreti per lui. Spiega i circuiti con tanta passione che la lavagna non gli basta mai. È famoso in "
     "tutta la scuola per le sue battute, che la classe ripete ancora oggi nei corridoi, sempre con grande simpatia e "
     "un pizzico di nostalgia.",
     false},
    {&prufi::Label5, "Prof. Benvenzi Lanfrido", 3135,
     "Il prof. Benvenzi è l'insegnante tecnico-pratico del laboratorio di elettronica. Tra oscilloscopi, alimentatori "
     "e basette piene di fili, è sempre pronto ad aiutarci a scovare quel collegamento sbagliato che non fa "
     "funzionare il circuito. Ci ha insegnato a usare il saldatore senza scottarci (quasi sempre) e a rimettere in "
     "ordine il banco prima di uscire.",
     false},
    {&prufi::Label4, "Prof. LaTessa Clemerto", 3015,
     "Il prof. LaTessa ci ha fatto conoscere il calcolo delle probabilità. Con dadi, monete e mazzi di carte portati "
     "in classe abbiamo scoperto che con due dadi il dodici esce una volta su trentasei, mentre il sette è il "
     "risultato più probabile. Le sue verifiche erano sempre un po' imprevedibili, ma lui sorridendo diceva che anche "
     "questo faceva parte della materia!",
     false},
    {&prufi::Label3, "Prof. Frassoni Barnabeo", 3015,
     "Il prof. Frassoni è il giovane assistente del laboratorio di sistemi. Ha pochi anni più di noi e capisce al "
     "volo i nostri dubbi e le nostre battute. Ci ha aiutato a collegare i computer in rete, a recuperare i dischetti "
     "che non si leggevano più e a salvare i programmi prima che andassero perduti. Per molti di noi è stato più un "
     "fratello maggiore che un professore.",
     false},
    {&prufi::Label2, "Prof.ssa Fabbrocchi Fiordana", 3375,
     "La prof.ssa Fabbrocchi è la nostra insegnante di italiano. Ha cercato, con infinita pazienza, di far amare "
     "Dante e Manzoni a una classe di futuri periti informatici, e in parte ci è riuscita. I suoi temi ci hanno fatto "
     "sudare, ma ci hanno insegnato a mettere in ordine le idee: in fondo, diceva, anche un bel tema ha bisogno di un "
     "buon algoritmo.",
     false},
    {&prufi::Label9, "Prof.ssa Tramezzani Ottavina", 3375,
     "La prof.ssa Tramezzani è la nostra insegnante di matematica. Tra limiti, derivate e studi di funzione ha sempre "
     "avuto per tutti una parola di incoraggiamento, anche dopo le interrogazioni più difficili, e alla lavagna i "
     "suoi grafici erano precisi come quelli del computer. Con lei abbiamo girato anche un breve video della classe: "
     "cliccate sull'icona per vederlo!",
     true},
    {&prufi::Label10, "Prof.ssa Corredini Ebralia", 3375,
     "La prof.ssa Corredini è la nostra insegnante di inglese. Grazie a lei i manuali dei programmi e i messaggi "
     "d'errore del compilatore non ci sembrano più così misteriosi. Tra canzoni, articoli di giornale e dialoghi "
     "recitati in classe, le sue lezioni sono state tra le più vivaci dell'anno. Il suo saluto a fine lezione era "
     "sempre lo stesso: «See you tomorrow, class!»",
     false},
    {&prufi::Label11, "Prof.MonFrelli Ruperto", 3375,
     "Il prof. MonFrelli è il nostro insegnante di educazione fisica. Dopo tante ore davanti al monitor, la sua "
     "palestra era il posto giusto per sgranchirsi le gambe: pallavolo, basket, corsa campestre e il temutissimo "
     "test di Cooper. Ha sempre tifato per noi nei tornei d'istituto, anche quando perdevamo, e ci ha insegnato che "
     "lo spirito di squadra conta più del risultato.",
     false},
};

}  // namespace

// Row counts from 1, so row r reads entry r-1, and a row outside 1 to 11 would read past the
// table. Each row sits 360 twips below the last: row 1 at Top 600, row 11 at 600 + 360·10 = 4200.
// It is static so it can run in the member initialisers, before the page exists.
Label::Design prufi::Name(int row) {
    const Teacher& t = kTeachers[row - 1];
    return {.Caption = t.caption, .Left = 120, .Top = 600 + 360 * Twips(row - 1), .Width = t.width, .Height = 255,
            .ForeColor = DarkGreen, .Font = {"Lucida Handwriting", 9.75f, true},
            .MousePointer = MousePointer::Hand};
}

// Entries come in table order, which is screen order, so names[1] is Label8, not Label2.
std::array<Label*, 11> prufi::Names() {
    std::array<Label*, 11> names{};
    for (int i = 0; i < 11; ++i) names[i] = &(this->*kTeachers[i].label);
    return names;
}

prufi::prufi() : Page(shell::PageDesign()) {
    const auto names = Names();
    // Row is captured by value, so each lambda keeps its own row; the index is row-1 because names
    // counts from 0 while rows count from 1.
    for (int row = 1; row <= 11; ++row) names[row - 1]->Click = [this, row] { Teacher_Click(row); };
    Wire(Image13.Click, &prufi::Image13_Click);
    Wire(Label12.Click, &prufi::Label12_Click);

    // A name lights red and puts the other ten and the back link back; the
    // back link lights white and puts the names back.
    std::vector<shell::Hover> hover;
    // One hover entry per name, each resetting the ten other names plus the back link, so eleven
    // labels go back to normal every time.
    for (Label* name : names) {
        std::vector<Label*> others;
        for (Label* other : names)
            if (other != name) others.push_back(other);
        others.push_back(&Label12);
        hover.push_back(Lit(*name, others));
    }
    // The back link's list is taken before Label12 is appended, so it never resets itself, while
    // the final Resets entry on the page covers all twelve labels. The entries end up as eleven
    // names, then the back link, then the page.
    std::vector<Label*> all(names.begin(), names.end());
    hover.push_back(Lit(Label12, all, White));
    all.push_back(&Label12);
    hover.push_back(Resets(*this, all));
    shell::HoverHighlight(Red, hover);
}

// Same 1-based row as Name. Visible is set on every click, so picking another teacher after the
// ninth hides the video icon again, and the panel's text is replaced, not added to.
void prufi::Teacher_Click(int row) {
    const Teacher& t = kTeachers[row - 1];
    spy.Caption = t.paragraph;
    Image13.Visible = t.video;
}

// The page stays as it is beneath the player.
void prufi::Image13_Click() { shell::PopUp<videor3>(); }

// The hub never moved, so it is only shown again.
void prufi::Label12_Click() {
    // The page is hidden, not unloaded, so the last paragraph and the icon state are still there
    // when it is shown again.
    Visible = false;
    Get<Disavventure>().Visible = true;
}

}  // namespace album
