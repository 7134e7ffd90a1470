#pragma once

// Lesson texts for the number-systems pages (UTF-8, Italian).
// Each text is shown in a label in "MS Sans Serif" bold, 11 px, except
// kConverterText (13 px); the size noted above each constant is its label box.

namespace lessons {

// 393 x 113 px
inline constexpr const char* kBinarioText =
    "Il sistema di Numerazione Binario si basa solo ed esclusivamente su due "
    "numeri ( 0,1 ). Ogni cifra ha un peso diverso a seconda della posizione "
    "che occupa nel numero: il peso è una potenza di 2. Le macchine "
    "riconoscono soltanto impulsi di due intensità diverse, rappresentati "
    "dalla variabile binaria, il bit (binary digit), il cui valore può "
    "essere solo 0 oppure 1.";

// 257 x 73 px
inline constexpr const char* kBinDecText =
    "Ogni cifra pesa una potenza di 2 secondo la sua posizione: per "
    "convertire si applica la proprietà distributiva della moltiplicazione.";

// 177 x 257 px
inline constexpr const char* kDecBinText =
    "Per passare da decimale a binario si divide il numero per due, poi si "
    "divide ancora per due il quoziente ottenuto, e così via fino a quando "
    "il quoziente diventa zero. Il numero binario si ottiene leggendo i resti "
    "dal basso verso l'alto: nell'esempio si legge 1,0,0,1,0,1. Per "
    "convertire in un'altra base si divide per quella base: per esempio, "
    "per la base 4 si divide per 4.";

// 425 x 89 px
inline constexpr const char* kEsadecimaleText =
    "Il sistema esadecimale (base 16) usa sedici cifre: da 0 a 9 e da a ad f. "
    "Per passare da binario a esadecimale si prendono le cifre a gruppi di "
    "quattro; da esadecimale a binario si converte una cifra alla volta. Da "
    "esadecimale a decimale si applica la proprietà distributiva con le "
    "potenze di 16.";

// 153 x 169 px
inline constexpr const char* kEsadecimale2Text =
    "Come passaggio intermedio, ogni gruppo di quattro cifre binarie si "
    "trasforma prima in base 10 e poi in base 16. I gruppi si prendono da "
    "destra a sinistra; l'ultimo, se incompleto, si completa con degli "
    "zeri.";

// 433 x 73 px
inline constexpr const char* kOttaleText =
    "Il sistema ottale ha un'importanza molto minore di quello binario, ma "
    "viene usato in alcuni sistemi di elaborazione. Le sue cifre vanno da 0 "
    "a 7 e ognuna di esse si può scrivere con tre bit.";

// 433 x 73 px, "MS Sans Serif" bold 13 px
inline constexpr const char* kConverterText =
    "Questo Semplice Converitore può dichiarare un numero nei tre formati "
    "numerici consentiti. Scrivilo nella casella (decimale, esadecimale o "
    "ottale) e usa l'opzione di conversione.";

}  // namespace lessons
