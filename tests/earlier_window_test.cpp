// The earlier build Quadrivel: its start, the windows it has in a version of
// its own, the step-by-step quiz and the slower sort demonstrations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "arrays/animations.h"
#include "arrays/sorting.h"
#include "editions/earlier/course.h"
#include "editions/earlier/program.h"
#include "editions/earlier/sorting.h"
#include "forms/testing.h"
#include "shell/container.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;

// The options are passed through, so tests can supply the files the program reads.
void RunQuadrivel(const std::function<void(User&)>& script, Options o = {}) {
    forms::testing::Run(earlier::QuadrivelProgram(), o, script);
}

lessons::Programma& OpenCourse(User& u) {
    u.Click(u.Find<shell::Starter>()->Label1);
    return *u.Find<lessons::Programma>();
}

// The small icons stand over the middle of the large picture: a click off them.
void ClickPicture(User& u, lessons::Programma& p) { u.Click(p, p.Image3.Left + 300, p.Image3.Top + 300); }

lessons::Esercizi& OpenViewer(User& u) {
    // Viewer opening is the course index picture click. The course index hides as the viewer
    // shows.
    ClickPicture(u, OpenCourse(u));
    return *u.Find<lessons::Esercizi>();
}

arrays::arrays& OpenArrays(User& u) {
    u.Click(OpenCourse(u).Label3);
    return *u.Find<arrays::arrays>();
}

// --- start-up and the main menu ---

TEST(Quadrivel, StartsOnItsOwnMainMenuInTheCentredContainer) {
    // The Starter must be the earlier build's own type, not just any Starter.
    RunQuadrivel([](User& u) {
        auto* s = u.Find<shell::Starter>();
        ASSERT_NE(s, nullptr);
        EXPECT_NE(dynamic_cast<earlier::Starter*>(s), nullptr);
        EXPECT_TRUE(s->Visible);
        EXPECT_EQ(s->Label1.Caption, "Accenni sul Programma      Svolto in Informatica...");
        EXPECT_EQ(s->Label3.Caption, "Bombe , Risate e                              Umorismo....");
        EXPECT_EQ(s->Label6.Caption, "I.T.I. A. DA TORVACE (CASTELVORO)");
        EXPECT_EQ(s->Label6.Left, 1680);
        EXPECT_EQ(s->Label6.Width, 3975);
        EXPECT_EQ(s->Image1.ToolTipText, "");
        auto* c = u.Find<shell::MDIForm1>();
        ASSERT_NE(c, nullptr);
        // The container is centred in a 9600 by 7200 twip area. For example, a width of 7440 puts
        // Left at 1080.
        EXPECT_FLOAT_EQ(c->Left, (9600.0f - c->Width) / 2);
        EXPECT_FLOAT_EQ(c->Top, (7200.0f - c->Height) / 2);
        // Its message boxes carry its own name.
        u.Click(OpenViewer(u).Label1);
        ASSERT_EQ(u.Messages().size(), 1u);
        EXPECT_EQ(u.Messages()[0].Title, "Quadrivel");
    });
}

// --- the course index and the exercise viewer ---

TEST(Quadrivel, TheLargePictureOfTheCourseIndexOpensTheViewer) {
    RunQuadrivel([](User& u) {
        lessons::Programma& p = OpenCourse(u);
        EXPECT_EQ(p.ved.Caption, "Alcuni Esercizi del1997-98 -->>");
        EXPECT_FALSE(p.Image5.Visible);
        // The picture shows a hand pointer to mark it as clickable, while the small icons beside
        // it lead nowhere.
        EXPECT_EQ(p.Image3.MousePointer, MousePointer::Hand);
        // The small icons only decorate.
        u.Click(p.Image4);
        EXPECT_TRUE(p.Visible);
        ClickPicture(u, p);
        EXPECT_FALSE(p.Visible);
        EXPECT_TRUE(u.Find<lessons::Esercizi>()->Visible);
    });
}

// This build's items, by caption, and the file each reads.
const std::pair<const char*, const char*> kExerciseFiles[] = {
    {"Il nostro Primo Programma....", "ese13.txt"},
    {"Simulatore di un'Agenzia...", "ese1.txt"},
    {"Progr. di una Calcolatrice....", "ese3.txt"},
    {"Caricamento di Un Vettore....", "ese4.txt"},
    {"Massimo in un Vettore...", "ese5.txt"},
    {"Minimo e Massimo in un Vettore...", "ese8.txt"},
    {"Matrice x Matrice.....", "ese6.txt"},
    {"M.C.D.....", "ese7.txt"},
    {"Minimo e Massimo in una Matrice...", "ese9.txt"},
    {"Esempio di Una Funzione....", "ese12.txt"},
    {"Numeri Pari o Dispari...", "ese11.txt"},
    {"Il Polinomio con Aiken....", "ese2.txt"},
    {"Programma FacTotum....", "ese10.txt"},
};

// The visible item of the viewer's menus with this caption.
const Menu* Item(lessons::Esercizi& v, const std::string& caption) {
    // Searches all four menus. An item counts only if it and its top menu are both visible. The
    // first match is returned, or null if none.
    for (const Menu* top : {&v.Ese, &v.matem, &v.calcols, &v.sixty})
        for (const Menu* m : top->Items())
            if (m->Caption == caption && m->Visible && top->Visible) return m;
    return nullptr;
}

TEST(Quadrivel, TheViewerReadsThisBuildsThirteenExercises) {
    // Each file holds only a comment with its own name, so the viewer's text shows which file was
    // read. The ese14, ese15 and ese17 files are supplied as well, so a wrong mapping would show
    // one of their names.
    Options o;
    for (const char* name : {"ese1.txt", "ese2.txt", "ese3.txt", "ese4.txt", "ese5.txt", "ese6.txt", "ese7.txt",
                             "ese8.txt", "ese9.txt", "ese10.txt", "ese11.txt", "ese12.txt", "ese13.txt", "ese14.txt",
                             "ese15.txt", "ese17.txt"})
        o.Files[name] = std::string("/* ") + name + " */\r\n";
    RunQuadrivel(
        [](User& u) {
            lessons::Esercizi& v = OpenViewer(u);
            for (const auto& [caption, file] : kExerciseFiles) {
                const Menu* item = Item(v, caption);
                // An item missing from the menus stops the script before Pick is called, and the
                // caption is streamed to name it.
                ASSERT_NE(item, nullptr) << caption;
                u.Pick(*item);
                EXPECT_EQ(v.text.Text, std::string("/* ") + file + " */\r\n") << caption;
            }
            // Eleven items and two separators; three menus in the bar.
            int shown = 0;
            // Each visible item adds one, since a bool converts to 0 or 1. Separators count too.
            for (Menu* m : v.Ese.Items()) shown += m->Visible;
            EXPECT_EQ(shown, 13);
            // These captions must be absent or hidden in this build's menus.
            EXPECT_EQ(Item(v, "Ordinare una Lista di Nomi..."), nullptr);
            EXPECT_EQ(Item(v, "Lancio di Due Dadi...."), nullptr);
            EXPECT_EQ(Item(v, "Scelta di un Automa..."), nullptr);
            EXPECT_TRUE(u.InMenuBar(v.Ese));
            EXPECT_TRUE(u.InMenuBar(v.matem));
            EXPECT_TRUE(u.InMenuBar(v.calcols));
            // The fourth menu exists but is kept out of the bar.
            EXPECT_FALSE(u.InMenuBar(v.sixty));
            EXPECT_EQ(v.ClientHeight(), 4575);
            EXPECT_EQ(v.text.Height, 3855);
        },
        o);
}

// Run from its own folder of the sample disc, the odd-or-even item shows the
// odd-or-even program, not the main program's automata.
TEST(Quadrivel, RunFromItsFolderTheViewerShowsItsOwnExercises) {
    Options o;
    // The exercise files come from the sample disc's folder, whose location DISC_DIR gives at
    // build time. The assert fails if a file is missing or empty.
    const std::filesystem::path folder = std::filesystem::path(DISC_DIR) / "quadrivel";
    for (const char* name : {"ese11.txt", "ese13.txt"}) {
        std::ifstream in(folder / name, std::ios::binary);
        o.Files[name] = std::string(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(o.Files[name].empty()) << name;
    }
    RunQuadrivel(
        [](User& u) {
            lessons::Esercizi& v = OpenViewer(u);
            u.Pick(*Item(v, "Numeri Pari o Dispari..."));
            // The ese11 text must name the odd-or-even program and must not mention the automaton.
            EXPECT_NE(v.text.Text.get().find("PARI O DISPARI"), std::string::npos);
            EXPECT_EQ(v.text.Text.get().find("AUTOMA"), std::string::npos);
            u.Pick(*Item(v, "Il nostro Primo Programma...."));
            EXPECT_NE(v.text.Text.get().find("PRIMO PROGRAMMA"), std::string::npos);
        },
        o);
}

TEST(Quadrivel, TheWarningShowsForSixteenSeconds) {
    RunQuadrivel([](User& u) {
        lessons::Esercizi& v = OpenViewer(u);
        double start = u.Now();
        // Showing the warning shrinks the text box from 3855 to 3015, 840 twips, to make room for
        // it.
        u.Click(v.avver);
        EXPECT_TRUE(v.ax.Visible);
        EXPECT_EQ(v.text.Height, 3015);
        // The warning is still up at 15.5 seconds and gone by 16.5, so it hides at some point in
        // that interval.
        u.Wait(15.5);
        EXPECT_TRUE(v.ax.Visible) << u.Now() - start;
        u.Wait(1);
        EXPECT_FALSE(v.ax.Visible);
        EXPECT_EQ(v.text.Height, 3855);
        // When the warning hides, the text regains its full height and the warning's link hides
        // for good.
        EXPECT_FALSE(v.avver.Visible);
    });
}

TEST(Quadrivel, ExportOffersCFilesAndFailsInEnglish) {
    struct Case {
        const char* name;
        // With an empty answer nothing is queued for the save dialog, so it is cancelled.
        std::string answer;  // "" cancels
        bool fails;
    };
    // The unwritable case names a subfolder the test never creates, so the file cannot be written
    // there.
    const Case cases[] = {
        {"written", "prog.c", false},
        {"cancelled", "", true},
        {"unwritable folder", "manca/prog.c", true},
    };
    for (const Case& c : cases) {
        RunQuadrivel([&](User& u) {
            lessons::Esercizi& v = OpenViewer(u);
            u.Do([&] { v.text.Text = "int main() { return 0; }"; });
            if (!c.answer.empty()) u.AnswerSave((u.Dir() / c.answer).string());
            u.Click(v.Label1);
            // The save dialog is requested in every case, including the cancelled one.
            ASSERT_FALSE(u.SaveRequests().empty()) << c.name;
            EXPECT_EQ(v.CMDialog1.Filter,
                      "All Files (*.*)|*.*|File Per Linguaggio C (*.c)|*.c|File Di Testo (*.txt)|*.txt");
            // Index 2 picks the second description-pattern pair of the filter, the C files.
            EXPECT_EQ(v.CMDialog1.FilterIndex, 2);
            // Both cancelling and failing to write lead to the same single English message with an
            // exclamation icon.
            if (c.fails) {
                ASSERT_EQ(u.Messages().size(), 1u) << c.name;
                EXPECT_EQ(u.Messages()[0].Text, "Error occurred while trying to close file, please retry.");
                EXPECT_EQ(u.Messages()[0].Icon, MessageIcon::Exclamation);
            } else {
                EXPECT_TRUE(u.Messages().empty()) << c.name;
            }
        });
    }
}

// --- the arrays index ---

TEST(Quadrivel, BothSortLinksEndTheArraysNote) {
    // Each sort link is checked in a run of its own, the selection sort first.
    for (bool bubble : {false, true}) {
        RunQuadrivel([&](User& u) {
            arrays::arrays& a = OpenArrays(u);
            u.Click(a.ax1);
            // The note must be open before the move, or hiding it would prove nothing.
            ASSERT_TRUE(a.spy.Visible);
            // Only moving the pointer over the link is needed; no click is made.
            u.Move(bubble ? a.Label4 : a.Label3);
            EXPECT_EQ((bubble ? a.Label4 : a.Label3).ForeColor, White) << bubble;
            EXPECT_FALSE(a.ax1.Visible) << bubble;
            EXPECT_FALSE(a.ax2.Visible) << bubble;
            EXPECT_FALSE(a.ax3.Visible) << bubble;
            EXPECT_FALSE(a.spy.Visible) << bubble;
            EXPECT_TRUE(a.faxla.Visible) << bubble;
        });
    }
}

// --- the quiz ---

arrays::Esercizi_Vett& OpenQuiz(User& u) {
    // The quiz is opened from the arrays page's vectors link, then the vectors page's sixth link.
    u.Click(OpenArrays(u).Label1);
    u.Click(u.Find<arrays::Vettori>()->Label6);
    return *u.Find<arrays::Esercizi_Vett>();
}

TEST(Quadrivel, TheQuizAsksOneStatementAtATime) {
    RunQuadrivel([](User& u) {
        arrays::Esercizi_Vett& q = OpenQuiz(u);
        Label* doms[] = {&q.dom1, &q.dom2, &q.dom3, &q.dom4, &q.dom5};
        // Options come in pairs per statement, with 'vero' first: op1/op2 for the first statement,
        // up to op9/op10 for the fifth.
        OptionButton* opts[] = {&q.op1, &q.op2, &q.op3, &q.op4, &q.op5, &q.Op6, &q.op7, &q.op8, &q.op9, &q.op10};
        Label* ris[] = {&q.ris1, &q.ris2, &q.ris3, &q.ris4, &q.ris5};
        auto shownOptions = [&] {
            std::string s;
            // The ten options become a string such as 1100000000, so one comparison shows which
            // pairs are up.
            for (int i = 0; i < 10; ++i) s += opts[i]->Visible ? '1' : '0';
            return s;
        };
        EXPECT_EQ(shownOptions(), "1100000000");
        for (int i = 1; i < 5; ++i) EXPECT_FALSE(doms[i]->Visible);
        for (Label* r : ris) EXPECT_FALSE(r->Visible);

        // statement, "Vero"?, result caption, colour
        struct Row {
            bool vero;
            const char* caption;
            Color colour;
        };
        // Some captions start with a space and are compared exactly as written.
        const Row rows[] = {
            {true, "Risposta Esatta!", Blue},   {false, "Risposta Errata!", Red},
            {false, " Risposta Esatta!", Blue}, {true, " Risposta Esatta!", Blue},
            {true, "Risposta Errata!", Red},
        };
        const char* after[] = {"0011000000", "0000110000", "0000001100", "0000000011", "0000000000"};
        for (int i = 0; i < 5; ++i) {
            // Picks 2*i for 'vero' and 2*i+1 for the other. For example, the second statement
            // answered false clicks opts[3], which is op4.
            u.Click(*opts[2 * i + (rows[i].vero ? 0 : 1)]);
            EXPECT_TRUE(ris[i]->Visible) << i;
            EXPECT_EQ(ris[i]->Caption, rows[i].caption) << i;
            EXPECT_EQ(ris[i]->ForeColor, rows[i].colour) << i;
            EXPECT_EQ(ris[i]->MousePointer, MousePointer::Custom) << i;
            u.Wait(1.5);
            // 1.5 seconds after answering, only the answered pair is shown. For i = 2 that is
            // 0000110000.
            EXPECT_EQ(shownOptions(), std::string(10, '0').replace(2 * i, 2, "11")) << i;
            u.Wait(1);
            // One second later, the next statement's pair replaces it. After the fifth statement
            // no option is left.
            EXPECT_EQ(shownOptions(), after[i]) << i;
            if (i < 4) {
                EXPECT_TRUE(doms[i + 1]->Visible) << i;
            }
        }
    });
}

// The explanations in this build's words: the fourth says 'vero', the fifth
// still ends with its joke.
const char* const kExplanations[] = {
    "La risposta giusta è 'vero' perchè un vettore fa parte della famiglia degli Array (insieme ordinato di "
    "numeri o simboli disposti in colonne e/o righe).",
    "La risposta giusta è 'vero' perchè un vettore è un insieme di dati dello stesso genere.",
    "La risposta giusta è 'falso' perchè il primo elemento non ha predecessore e l'ultimo non ha successore.",
    "La risposta giusta è 'vero' perchè la sua è una disposizione deglli elementi razionale ed armonica.",
    "La risposta giusta è 'falso' perchè per trovare un elemento, oltre al suo indice, si necessita anche del "
    "nome del vettore.Che trappole, eh?",
};

TEST(Quadrivel, AResultExplainsItselfForSixSeconds) {
    RunQuadrivel([](User& u) {
        arrays::Esercizi_Vett& q = OpenQuiz(u);
        // Every statement is answered 'vero', so results are shown for all five before any
        // explanation is clicked.
        OptionButton* vero[] = {&q.op1, &q.op3, &q.op5, &q.op7, &q.op9};
        for (OptionButton* o : vero) {
            u.Click(*o);
            u.Wait(2);
        }
        // The fourth result is clicked first, so the fourth explanation's own wording is checked.
        u.Click(q.ris4);
        EXPECT_EQ(q.spiega.Caption, kExplanations[3]);
        // The explanation is still there at 5.5 seconds and cleared by 6.5.
        u.Wait(5.5);
        EXPECT_FALSE(q.spiega.Caption.empty());
        u.Wait(1);
        EXPECT_EQ(q.spiega.Caption, "");
        Label* ris[] = {&q.ris1, &q.ris2, &q.ris3, &q.ris4, &q.ris5};
        for (int i = 0; i < 5; ++i) {
            // Each result in turn shows its own explanation, with six seconds between clicks.
            u.Click(*ris[i]);
            EXPECT_EQ(q.spiega.Caption, kExplanations[i]) << "ris" << i + 1;
            u.Wait(6);
        }
    });
}

TEST(Quadrivel, TheQuizKeepsItsProgressAcrossVisits) {
    RunQuadrivel([](User& u) {
        arrays::Esercizi_Vett& q = OpenQuiz(u);
        // Only the first statement is answered before the quiz is left through Label4 and reopened
        // from the vectors page.
        u.Click(q.op1);
        u.Wait(2);
        u.Click(q.Label4);
        u.Click(u.Find<arrays::Vettori>()->Label6);
        // The same quiz object is checked after the return. The window is shown again with its
        // progress kept, not rebuilt.
        EXPECT_TRUE(q.Visible);
        EXPECT_TRUE(q.dom2.Visible);
        EXPECT_TRUE(q.ris1.Visible);
        EXPECT_TRUE(q.op3.Visible);
        EXPECT_FALSE(q.op1.Visible);
    });
}

// --- the sort demonstrations ---

// Opens a demonstration from the arrays index and returns the seconds at
// which its marker first read each step.
template <class W>
std::vector<double> StepTimes(User& u, bool ripple, int steps) {
    arrays::arrays& a = OpenArrays(u);
    // The two links of the arrays index lead to the two sort lessons. The lesson's Label2 then
    // starts its demonstration.
    u.Click(ripple ? a.Label3 : a.Label4);
    if (ripple)
        u.Click(u.Find<arrays::Ripple>()->Label2);
    else
        u.Click(u.Find<arrays::Bubble>()->Label2);
    double start = u.Now();
    // Slot s holds the time step s first appeared, and -1 means it never did. Slot 0 is unused,
    // and slot steps+1 holds the final marker.
    std::vector<double> at(steps + 2, -1);
    // The marker is polled once per simulated second for at most 261 seconds. Polling stops as
    // soon as the demonstration unloads itself.
    for (int t = 0; t <= 260 && u.Find<W>(); ++t) {
        const std::string& m = u.Find<W>()->anima.Caption;
        for (int s = 1; s <= steps + 1; ++s)
            if (at[s] < 0 && m == arrays::Marker(s)) at[s] = u.Now() - start;
        u.Wait(1);
    }
    return at;
}

TEST(Quadrivel, TheSelectionSortRunsSlowerAndClosesAt207Seconds) {
    RunQuadrivel([](User& u) {
        auto at = StepTimes<arrays::ripplas>(u, true, 31);
        // The steps are uneven: steps 2 to 5 take 21 seconds, seven each, but step 5 to step 6
        // takes only 4. Step 31 comes at 200, and the window is gone by the test's 207.
        const std::pair<int, double> rows[] = {{1, 0}, {2, 3}, {5, 24}, {6, 28}, {16, 95}, {31, 200}};
        for (auto [step, time] : rows) EXPECT_DOUBLE_EQ(at[step], time) << "step " << step;
        EXPECT_EQ(u.Find<arrays::ripplas>(), nullptr);
        // Closing by itself leaves the container as it was.
        EXPECT_EQ(u.Find<shell::MDIForm1>()->ClientWidth(), 7320);
    });
}

TEST(Quadrivel, TheBubbleSortStepsEverySevenSeconds) {
    RunQuadrivel([](User& u) {
        // Step 2 comes at 4 seconds and each later step 7 seconds after the previous. Step 35 is
        // at 4 + 33 * 7 = 235, and the final marker at 242.
        auto at = StepTimes<arrays::bubblas>(u, false, 35);
        EXPECT_DOUBLE_EQ(at[2], 4);
        for (int s = 3; s <= 35; ++s) EXPECT_DOUBLE_EQ(at[s] - at[s - 1], 7) << "step " << s;
        EXPECT_DOUBLE_EQ(at[36], 242);
        // The polling stops at 260 seconds with the bubble sort still open. Unlike the selection
        // sort, it has to be closed through its link.
        ASSERT_NE(u.Find<arrays::bubblas>(), nullptr);  // open on the sorted row
        u.Click(u.Find<arrays::bubblas>()->Label9);
        EXPECT_EQ(u.Find<arrays::bubblas>(), nullptr);
        EXPECT_EQ(u.Find<shell::MDIForm1>()->ClientWidth(), 7320);
    });
}

TEST(Quadrivel, TheSelectionSortBackLinkResizesAndCentresTheContainer) {
    RunQuadrivel([](User& u) {
        arrays::arrays& a = OpenArrays(u);
        u.Click(a.Label3);
        u.Click(u.Find<arrays::Ripple>()->Label2);
        // The back link is used 10 seconds into the run, well before the demonstration would close
        // by itself.
        u.Wait(10);
        u.Click(u.Find<arrays::ripplas>()->Label9);
        EXPECT_EQ(u.Find<arrays::ripplas>(), nullptr);
        auto& c = *u.Find<shell::MDIForm1>();
        EXPECT_EQ(c.Width, 7440);
        EXPECT_EQ(c.Height, 5565);
        // The new size is centred in the same 9600 by 7200 area, so Left is 1080 and Top is 817.5.
        EXPECT_FLOAT_EQ(c.Left, (9600.0f - 7440) / 2);
        EXPECT_FLOAT_EQ(c.Top, (7200.0f - 5565) / 2);
        // Nothing sets it back, not even another run of the demonstration.
        u.Click(u.Find<arrays::Ripple>()->Label2);
        // 210 seconds covers a whole second run, which closes by itself at 207, and the container
        // keeps the back link's size.
        u.Wait(210);
        EXPECT_EQ(c.Width, 7440);
        EXPECT_EQ(c.Height, 5565);
    });
}

}  // namespace
