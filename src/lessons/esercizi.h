#pragma once
#include <span>

#include "shell/container.h"

namespace lessons {

using namespace forms;

// The viewer of the exercises written during the year: a menu of programs,
// their text, a copy of the selection and an export to a file.
class Esercizi : public Page {
public:
    // One item of the menus and the exercise file it reads.
    struct Exercise {
        Menu Esercizi::*item;
        const char* file;
    };
    // What a build of the viewer has of its own: the items that read a file
    // (the others read nothing), the export's filter list and failure
    // message, and how long the warning stays up.
    struct Edition {
        std::span<const Exercise> exercises;
        const char* exportFilter;
        const char* exportError;
        int warningSeconds;
    };

    Esercizi();
    void cop_Click();
    void Label1_Click();
    void avver_Click();
    void Label4_Click();
    // Every item of the menus reads its file into the box this way.
    void ReadExercise(const char* file);

    TextBox text{*this, {.Left = 100, .Top = 120, .Width = 7115, .Height = 3975,
                         .Font = {"Times New Roman", 11.25f, true}, .MultiLine = true, .ScrollBars = ScrollBars::Both}};
    Label ax{*this, {.Caption = "AVVISO IMPORTANTE: IL COMANDO 'ESPORTA' NON CHIEDE CONFERMA PER SOVRASCRIVERE UN FILE. "
                                "PRESTARE ATTENZIONE QUANDO SI SALVA.",
                     .Left = 1200, .Top = 3360, .Width = 4935, .Height = 615, .ForeColor = Red,
                     .Font = {"MS Sans Serif", 8.25f, true, false, true}, .Opaque = true, .BackColor = LightGrey,
                     .Visible = false}};
    Label Label4{*this, shell::BackLink(4270)};
    Label cop{*this, Link("Copia....", 2880, 4275, 1215, 375, Blue)};
    Image avver{*this, {.Picture = "shell/warning_icon.svg", .Left = 5160, .Top = 4080, .Width = 480, .Height = 480,
                        .MousePointer = MousePointer::Hand}};
    Line Line1{*this, {.X1 = 5520, .Y1 = 4320, .X2 = 5760, .Y2 = 4320, .BorderWidth = 2}};
    Line Line2{*this, {.X1 = 5760, .Y1 = 4320, .X2 = 5760, .Y2 = 4440, .BorderWidth = 2}};
    Line Line3{*this, {.X1 = 5760, .Y1 = 4440, .X2 = 6000, .Y2 = 4440, .BorderWidth = 2}};
    Label Label1{*this, Link("Esporta....", 6000, 4270, 1215, 375, Blue)};
    CommonDialog CMDialog1;
    // The file name that the save dialog last reported.
    std::string filename;

    Menu Ese{*this, {"Informatica..."}};
    Menu pxxxx{*this, {"Il nostro Primo Programma...."}, &Ese};
    Menu agenzia{*this, {"Simulatore di un'Agenzia..."}, &Ese};
    Menu calcol{*this, {"Progr. di una Calcolatrice...."}, &Ese};
    Menu separ1{*this, {"-"}, &Ese};
    Menu carvett{*this, {"Caricamento di Un Vettore...."}, &Ese};
    Menu maxnvett{*this, {"Massimo in un Vettore..."}, &Ese};
    Menu minmaxuvett{*this, {"Minimo e Massimo in un Vettore..."}, &Ese};
    Menu separ2{*this, {"-"}, &Ese};
    Menu matpermat{*this, {"Matrice x Matrice....."}, &Ese};
    Menu mcd{*this, {"M.C.D....."}, &Ese};
    Menu minmaxpermat{*this, {"Minimo e Massimo in una Matrice..."}, &Ese};
    Menu funzas{*this, {"Esempio di Una Funzione...."}, &Ese};
    Menu nomix{*this, {"Ordinare una Lista di Nomi..."}, &Ese};
    Menu pardisp{*this, {"Numeri Pari o Dispari..."}, &Ese};
    Menu matem{*this, {"M&atematica...."}};
    Menu aiken{*this, {"Il Polinomio con Aiken...."}, &matem};
    Menu calcols{*this, {"Calc&olo...."}};
    Menu dads{*this, {"Lancio di Due Dadi...."}, &calcols};
    Menu factotum{*this, {"Programma FacTotum...."}, &calcols};
    Menu sixty{*this, {"S&istemi..."}};
    Menu automax{*this, {"Scelta di un Automa..."}, &sixty};

protected:
    explicit Esercizi(const Edition& edition);

private:
    const Edition& edition_;
};

// The main program's sixteen exercises, in menu order, and its viewer.
extern const Esercizi::Exercise kExercises[16];
extern const Esercizi::Edition kViewer;

}  // namespace lessons
