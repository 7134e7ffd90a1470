// The preview edition Pirelda: a start window and a stack of modal windows,
// a notice for what the edition leaves out, no hover, and the jokes file read
// by the jokes window itself.
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editions/preview/arrays.h"
#include "editions/preview/lessons.h"
#include "editions/preview/program.h"
#include "editions/preview/starter.h"
#include "forms/testing.h"
#include "hover_table.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
namespace pv = preview;

// The program runs on the sample disc, with its jokes file.
Options OnTheDisc() {
    Options o;
    o.DiscFiles = {"BOMBe.rtf"};
    return o;
}

void RunPirelda(const std::function<void(User&)>& script, Options o = OnTheDisc()) {
    forms::testing::Run(pv::PireldaProgram(), o, script);
}

// The test screen is 640 x 480 pixels.
constexpr Twips kScreenW = 640 * 15, kScreenH = 480 * 15;

std::vector<Form*> Loaded(User& u) {
    std::vector<Form*> forms;
    u.Do([&] { forms = Program::Current().LoadedForms(); });
    return forms;
}

// --- one step up the stack of windows ---

// How a window is opened from the one beneath it, how it closes again by its
// own control, and what it looks like.
struct Hop {
    std::string name;
    std::function<void(User&)> open;  // a click on the window beneath
    std::function<Form*(User&)> find;
    std::function<void(User&)> back;  // its own way back
    std::string caption;
    BorderStyle border;
    Twips width, height;  // client area
};

// To is named: its back link may be a member of a base class.
template <class To, class From, class C1, class Back>
Hop Via(std::string name, C1 From::*open, Back back, std::string caption, BorderStyle border,
        Twips width = 7320, Twips height = 4860) {
    return {name,
            [open](User& u) { u.Click(u.Find<From>()->*open); },
            [](User& u) -> Form* { return u.Find<To>(); },
            [back](User& u) { u.Click(u.Find<To>()->*back); },
            caption, border, width, height};
}

constexpr BorderStyle Dialog = BorderStyle::FixedDialog;
constexpr BorderStyle Tool = BorderStyle::FixedToolWindow;

const Hop kProgramma = Via<pv::Programma>("Programma", &pv::Starter::Label1, &pv::Programma::Label4,
                                          "Il Programma Svolto nella Nostra Classe", Dialog);
const Hop kBombe = Via<pv::Bombe>("Bombe", &pv::Starter::Label3, &pv::Bombe::Label4,
                                  "Le Bombe e le Cavolate di Tutto l'anno....", Dialog, 7860, 5460);
const Hop kQuadrivel = Via<pv::Quadrivel>("Quadrivel", &pv::Programma::Label1, &pv::Quadrivel::Label4,
                                          "I Quadrivel", Dialog);
const Hop kBinario = Via<pv::Binario>("Binario", &pv::Quadrivel::Label1, &pv::Binario::Label5,
                                      "Il Sistema di Numerazione Binario", Dialog);
const Hop kBinDec = Via<pv::BinDec>("BinDec", &pv::Binario::Label6, &pv::BinDec::Label4,
                                    "Conversione Binario - Decimale", Dialog);
const Hop kDecBin = Via<pv::DecBin>("DecBin", &pv::Binario::Label7, &pv::DecBin::Label4,
                                    "Conversione Decimale - Binario", Dialog);
const Hop kOttale = Via<pv::Ottale>("Ottale", &pv::Quadrivel::Label2, &pv::Ottale::Label4,
                                    "Il sistema di Numerazione Ottale", Dialog);
const Hop kEsadecimale = Via<pv::ESADECIMALE>("ESADECIMALE", &pv::Quadrivel::Label3, &pv::ESADECIMALE::Label4,
                                              "Sistema di numerazione Esadecimale", Dialog);
// Its icon goes back one window; " Ritorno..." goes back two (tested apart).
const Hop kEsadecimale2 = Via<pv::Esadecimale2>("Esadecimale2", &pv::ESADECIMALE::Image1, &pv::Esadecimale2::prec,
                                                "Sistema di Numerazione Esadecimale", Dialog);
const Hop kAlgoritmi = Via<pv::Algoritmi>("Algoritmi", &pv::Programma::Label2, &pv::Algoritmi::Label4,
                                          "Algoritmi e Top-Dawn", Dialog);
const Hop kArays = Via<pv::arays>("arays", &pv::Programma::Label3, &pv::arays::Label6, "La Famiglia degli Array",
                                  Dialog);
const Hop kVettori = Via<pv::Vettori>("Vettori", &pv::arays::Label1, &pv::Vettori::Label4, "I Vettori", Tool);
const Hop kCarVett = Via<pv::Car_Vett>("Car_Vett", &pv::Vettori::Label3, &pv::Car_Vett::Label4,
                                       "Il caricamento di Un Vettore...", Tool, 7680, 5505);
const Hop kStampVett = Via<pv::Stamp_Vett>("Stamp_Vett", &pv::Vettori::Label5, &pv::Stamp_Vett::Label4,
                                           "Stampa di Un Vettore...", Tool);
const Hop kMatrice = Via<pv::Matrice>("Matrice", &pv::arays::Label2, &pv::Matrice::Label4, "Le Matrici...", Dialog);
const Hop kCarMatrice = Via<pv::Car_Matrice>("Car_Matrice", &pv::Matrice::Label2, &pv::Car_Matrice::Label4,
                                             "Caricamento della Matrice...", Tool, 7920, 5700);
const Hop kStampaMat = Via<pv::Stampa_Mat>("Stampa_Mat", &pv::Matrice::Label3, &pv::Stampa_Mat::Label4,
                                           "Stampa di una Matrice...", Tool, 7920, 5700);
const Hop kFlag = Via<pv::Flag>("Flag", &pv::arays::Label5, &pv::Flag::Label4, "La Ricerca Con Sentinella...", Tool,
                                8460, 6030);

// Every window of the edition but the notice and algor lies on one of these.
const std::vector<std::vector<Hop>> kPaths = {
    {kProgramma, kQuadrivel, kBinario, kBinDec},
    {kProgramma, kQuadrivel, kBinario, kDecBin},
    {kProgramma, kQuadrivel, kOttale},
    {kProgramma, kQuadrivel, kEsadecimale, kEsadecimale2},
    {kProgramma, kAlgoritmi},
    {kProgramma, kArays, kVettori, kCarVett},
    {kProgramma, kArays, kVettori, kStampVett},
    {kProgramma, kArays, kMatrice, kCarMatrice},
    {kProgramma, kArays, kMatrice, kStampaMat},
    {kProgramma, kArays, kFlag},
    {kBombe},
};

std::string Trace(const std::vector<Hop>& path) {
    std::string s = "Starter";
    for (const Hop& h : path) s += " > " + h.name;
    return s;
}

// Climbs a path; returns the windows from the start window up.
std::vector<Form*> Climb(User& u, const std::vector<Hop>& path) {
    std::vector<Form*> stack = {u.Find<pv::Starter>()};
    for (const Hop& h : path) {
        h.open(u);
        Form* w = h.find(u);
        if (!w) {
            ADD_FAILURE() << h.name << " did not open";
            break;
        }
        stack.push_back(w);
    }
    return stack;
}

void ExpectCentred(const Form& f) {
    // Within a pixel: the window manager places the one window without a load handler.
    EXPECT_NEAR(f.Left, (kScreenW - f.Width) / 2, 15);
    EXPECT_NEAR(f.Top, (kScreenH - f.Height) / 2, 15);
}

// --- start-up ---

TEST(PireldaStart, TheStartWindowAloneCentredOnTheScreenAsAnOrdinaryWindow) {
    RunPirelda([](User& u) {
        auto* s = u.Find<pv::Starter>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Loaded(u), std::vector<Form*>{s});
        EXPECT_EQ(u.Active(), s);
        EXPECT_TRUE(s->Visible);
        EXPECT_EQ(s->Kind(), FormKind::TopLevel);
        EXPECT_EQ(s->Caption, "Velmora ");
        EXPECT_EQ(s->BorderStyle, BorderStyle::Sizable);
        EXPECT_TRUE(s->ControlBox);
        EXPECT_TRUE(s->MinButton);
        EXPECT_TRUE(s->MaxButton);
        EXPECT_TRUE(s->ShowInTaskbar);
        // 7320 x 4860 inside a sizable frame, centred by CenterForm in single precision.
        EXPECT_EQ(s->Width, 7440);
        EXPECT_EQ(s->Height, 5265);
        EXPECT_EQ(s->Left, 1080);
        EXPECT_EQ(s->Top, 967.5f);
    });
}

TEST(PireldaStart, TheStartWindowHasItsFourLinksOnly) {
    struct Row {
        Label pv::Starter::*link;
        const char* caption;
        Color colour;
        Twips left, top;
    };
    const Row rows[] = {
        {&pv::Starter::Label1, "Programma Svolto                          in Informatica...", DarkGreen, 240, 2640},
        {&pv::Starter::Label2, "Alunni e Disavventure                 Principali...", Red, 3840, 2760},
        {&pv::Starter::Label3, "Bombe , Risate e                              Umorismo....", Yellow, 2520, 3960},
        {&pv::Starter::Label4, "  Uscita...", Blue, -120, 4540},
    };
    RunPirelda([&](User& u) {
        auto* s = u.Find<pv::Starter>();
        int links = 0;
        for (Control* c : s->Controls())
            if (c->MousePointer == MousePointer::Hand) ++links;
        EXPECT_EQ(links, 4);
        for (const Row& r : rows) {
            const Label& l = s->*r.link;
            SCOPED_TRACE(r.caption);
            EXPECT_EQ(l.Caption, r.caption);
            EXPECT_EQ(l.ForeColor, r.colour);
            EXPECT_EQ(l.Left, r.left);
            EXPECT_EQ(l.Top, r.top);
            EXPECT_EQ(l.Font.Name, std::string("Mercurius Script MT Bold"));
        }
    });
}

// --- the stack of modal windows ---

TEST(PireldaStack, WindowsOpenModallyOverTheirOpenerAndCloseInReverseOrder) {
    for (const auto& path : kPaths) {
        SCOPED_TRACE(Trace(path));
        RunPirelda([&](User& u) {
            std::vector<Form*> stack = Climb(u, path);
            ASSERT_EQ(stack.size(), path.size() + 1);
            for (size_t i = 1; i < stack.size(); ++i) {
                const Hop& h = path[i - 1];
                const Form& w = *stack[i];
                SCOPED_TRACE(h.name);
                EXPECT_EQ(w.Kind(), FormKind::TopLevel);
                EXPECT_EQ(w.Caption, h.caption);
                EXPECT_EQ(w.BorderStyle, h.border);
                EXPECT_EQ(w.ClientWidth(), h.width);
                EXPECT_EQ(w.ClientHeight(), h.height);
                EXPECT_EQ(w.BackColor, LightGrey);
                EXPECT_TRUE(w.ControlBox);
                EXPECT_FALSE(w.MinButton || w.MaxButton || w.ShowInTaskbar);
                ExpectCentred(w);
                // Everything beneath stays open and in sight where it was.
                EXPECT_TRUE(stack[i - 1]->Visible);
            }
            EXPECT_EQ(u.Active(), stack.back());
            // Only the top window takes input: the start window's jokes link does nothing.
            if (stack.size() > 1 && path.back().name != "Bombe") {
                u.Click(u.Find<pv::Starter>()->Label3);
                EXPECT_EQ(u.Find<pv::Bombe>(), nullptr);
            }
            for (size_t i = path.size(); i-- > 0;) {
                path[i].back(u);
                EXPECT_EQ(path[i].find(u), nullptr) << path[i].name << " is still open";
                EXPECT_EQ(u.Active(), stack[i]);
                EXPECT_EQ(Loaded(u).size(), i + 1);
            }
            EXPECT_FALSE(u.Ended());
        });
    }
}

TEST(PireldaStack, TheBinaryToHexWindowsBackLinkReturnsPastTheHexWindow) {
    RunPirelda([](User& u) {
        std::vector<Form*> stack = Climb(u, {kProgramma, kQuadrivel, kEsadecimale, kEsadecimale2});
        ASSERT_EQ(stack.size(), 5u);
        u.Click(u.Find<pv::Esadecimale2>()->Label4);
        EXPECT_EQ(u.Find<pv::Esadecimale2>(), nullptr);
        EXPECT_EQ(u.Find<pv::ESADECIMALE>(), nullptr);
        EXPECT_EQ(u.Active(), stack[2]);
        EXPECT_EQ(Loaded(u).size(), 3u);
        // The number systems still work as before.
        kEsadecimale.open(u);
        EXPECT_NE(u.Find<pv::ESADECIMALE>(), nullptr);
    });
}

// --- the notice for what the edition leaves out ---

TEST(PireldaNotice, EveryLinkToAnAbsentSectionOpensTheNoticeOverItsWindow) {
    struct Row {
        std::vector<Hop> path;  // to the window that holds the link
        std::function<Label&(User&)> link;
        const char* caption;
    };
    const Row rows[] = {
        {{}, [](User& u) -> Label& { return u.Find<pv::Starter>()->Label2; },
         "Alunni e Disavventure                 Principali..."},
        {{kProgramma}, [](User& u) -> Label& { return u.Find<pv::Programma>()->Label5; }, "Il Linguaggio C"},
        {{kProgramma, kAlgoritmi}, [](User& u) -> Label& { return u.Find<pv::Algoritmi>()->Label1; },
         "La Programmazione Strutturata..."},
        {{kProgramma, kAlgoritmi}, [](User& u) -> Label& { return u.Find<pv::Algoritmi>()->Label2; },
         "Algoritmi e Top Down..."},
        {{kProgramma, kAlgoritmi}, [](User& u) -> Label& { return u.Find<pv::Algoritmi>()->Label3; },
         "Dati e Istruzioni..."},
        {{kProgramma, kArays}, [](User& u) -> Label& { return u.Find<pv::arays>()->Label3; },
         "Ordinamento per Selezione              o Ripple Sort"},
        {{kProgramma, kArays}, [](User& u) -> Label& { return u.Find<pv::arays>()->Label4; },
         "Ordinamento per Scambio             o Bubble Sort"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        RunPirelda([&](User& u) {
            std::vector<Form*> stack = Climb(u, r.path);
            Form* holder = stack.back();
            Label& link = r.link(u);
            EXPECT_EQ(link.Caption, r.caption);
            u.Click(link);
            auto* demo = u.Find<pv::DEMO>();
            ASSERT_NE(demo, nullptr);
            EXPECT_EQ(u.Active(), demo);
            EXPECT_EQ(demo->Caption, "AVVISO...");
            EXPECT_EQ(demo->BackColor, White);
            EXPECT_EQ(demo->BorderStyle, Tool);
            EXPECT_TRUE(demo->ControlBox);
            ExpectCentred(*demo);
            EXPECT_TRUE(holder->Visible);
            EXPECT_EQ(Loaded(u).size(), stack.size() + 1);

            u.Click(demo->Label4);
            EXPECT_EQ(u.Find<pv::DEMO>(), nullptr);
            EXPECT_EQ(u.Active(), holder);
            EXPECT_EQ(Loaded(u).size(), stack.size());
        });
    }
}

// --- no hover anywhere ---

// Moves the pointer over every label and picture of a window and over its
// background: no label may change colour.
// No move anywhere on the window changes the colour of any of its labels.
void ExpectNoHover(User& u, Form& f) {
    std::vector<Label*> labels;
    std::vector<hover_table::HoverRow> rows;
    for (Control* c : f.Controls()) {
        if (c->Kind() == ControlKind::Label) labels.push_back(static_cast<Label*>(c));
        if (c->Visible && (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::Image))
            rows.push_back({"a label or a picture", hover_table::On(*c), {}});
    }
    rows.push_back({"the background", hover_table::At(15, 15), {}});
    for (auto& r : rows) r.expected.assign(labels.size(), hover_table::Kept);
    hover_table::Rows(u, f, labels, rows, -1, -1);
}

TEST(PireldaHover, NoWindowHighlightsItsLinks) {
    RunPirelda([](User& u) {
        ExpectNoHover(u, *u.Find<pv::Starter>());
        u.Click(u.Find<pv::Starter>()->Label2);
        ExpectNoHover(u, *u.Find<pv::DEMO>());
        u.Click(u.Find<pv::DEMO>()->Label4);
        // Each window once, climbing every path and coming down again.
        std::set<std::string> seen;
        for (const auto& path : kPaths) {
            for (const Hop& h : path) {
                h.open(u);
                Form* w = h.find(u);
                ASSERT_NE(w, nullptr) << h.name;
                if (!seen.insert(h.name).second) continue;
                SCOPED_TRACE(h.name);
                ExpectNoHover(u, *w);
            }
            for (size_t i = path.size(); i-- > 0;) path[i].back(u);
        }
        EXPECT_EQ(seen.size(), 18u);
    });
}

// --- the jokes window ---

Options Jokes(const std::string& bytes) {
    Options o;
    o.Files = {{"bombe.rtf", bytes}};
    return o;
}

TEST(PireldaJokes, TheFileIsReadAgainAtEachOpening) {
    RunPirelda(
        [](User& u) {
            kBombe.open(u);
            ASSERT_NE(u.Find<pv::Bombe>(), nullptr);
            EXPECT_EQ(u.Find<pv::Bombe>()->testo.Text.get(), "Prima bomba");
            kBombe.back(u);

            // Plain text this time, in the disc's code page.
            std::ofstream(u.Dir() / "bombe.rtf", std::ios::binary | std::ios::trunc)
                << "Perch\xE9 no?\r\nPerch\xE9 s\xEC!";
            kBombe.open(u);
            ASSERT_NE(u.Find<pv::Bombe>(), nullptr);
            EXPECT_EQ(u.Find<pv::Bombe>()->testo.Text.get(), "Perché no?\nPerché sì!");
            kBombe.back(u);

            std::filesystem::remove(u.Dir() / "bombe.rtf");
            kBombe.open(u);
            ASSERT_NE(u.Find<pv::Bombe>(), nullptr);
            EXPECT_EQ(u.Find<pv::Bombe>()->testo.Text.get(), "");
            EXPECT_TRUE(u.Messages().empty());
        },
        Jokes("{\\rtf1\\ansi {\\b Prima} bomba\\par}"));
}

// How often the files of a folder are opened, as the kernel sees it. The
// closes are watched too, though not counted: the kernel merges two like
// events in a row, so two opens would otherwise count as one.
class Opens {
public:
    explicit Opens(const std::filesystem::path& dir) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, dir.c_str(), IN_OPEN | IN_CLOSE);
    }
    ~Opens() { close(fd_); }
    Opens(const Opens&) = delete;
    Opens& operator=(const Opens&) = delete;

    // The openings of the file named `name`, in any case, since the last call.
    int Of(const std::string& name) {
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (ssize_t len; (len = read(fd_, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + len;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if ((e->mask & IN_OPEN) && e->len > 0 && strcasecmp(e->name, name.c_str()) == 0) ++n;
                p += sizeof(inotify_event) + e->len;
            }
        return n;
    }

private:
    int fd_;
};

// One read per opening: nothing else of the window, nor any other window,
// reads the jokes file.
TEST(PireldaJokes, EachOpeningReadsTheFileOnce) {
    RunPirelda(
        [](User& u) {
            Opens opens(u.Dir());
            for (int opening = 1; opening <= 3; ++opening) {
                SCOPED_TRACE(opening);
                opens.Of("bombe.rtf");
                kBombe.open(u);
                ASSERT_NE(u.Find<pv::Bombe>(), nullptr);
                EXPECT_EQ(u.Find<pv::Bombe>()->testo.Text.get(), "Una bomba");
                EXPECT_EQ(opens.Of("bombe.rtf"), 1);
                kBombe.back(u);
                EXPECT_EQ(opens.Of("bombe.rtf"), 0);
            }
        },
        Jokes("Una bomba"));
}

TEST(PireldaJokes, TheDiscsJokesFileAnswersToItsLowerCaseName) {
    RunPirelda([](User& u) {
        kBombe.open(u);
        ASSERT_NE(u.Find<pv::Bombe>(), nullptr);
        EXPECT_EQ(u.Find<pv::Bombe>()->testo.Text.get().rfind("LE BOMBE E LE CAVOLATE", 0), 0u);
    });
}

// --- closing ---

TEST(PireldaEnd, TheExitLinkEndsTheProgramWithoutAQuestion) {
    RunPirelda([](User& u) {
        Climb(u, {kProgramma, kQuadrivel});
        kQuadrivel.back(u);
        kProgramma.back(u);
        u.Click(u.Find<pv::Starter>()->Label4);
        EXPECT_TRUE(u.Ended());
        EXPECT_TRUE(u.Messages().empty());
    });
}

TEST(PireldaEnd, TheStartWindowsCloseBoxEndsTheProgramOnceItIsInFront) {
    RunPirelda([](User& u) {
        auto* s = u.Find<pv::Starter>();
        kProgramma.open(u);
        // Beneath a modal window the start window does not close.
        u.Close(*s);
        EXPECT_FALSE(u.Ended());
        EXPECT_NE(u.Find<pv::Programma>(), nullptr);
        kProgramma.back(u);
        u.Close(*u.Find<pv::Starter>());
        EXPECT_TRUE(u.Ended());
    });
}

TEST(PireldaEnd, AWindowsCloseBoxClosesThatWindowOnly) {
    struct Row {
        std::vector<Hop> path;
        std::function<Form*(User&)> top;  // the window to close, over the end of the path
        std::function<void(User&)> openTop;
    };
    auto hop = [](const Hop& h) { return Row{{}, h.find, h.open}; };
    auto onPath = [](std::vector<Hop> path, Row r) {
        r.path = std::move(path);
        return r;
    };
    const Row rows[] = {
        onPath({}, hop(kProgramma)),
        onPath({}, hop(kBombe)),
        // Back to the hexadecimal window, not past it as " Ritorno..." does.
        onPath({kProgramma, kQuadrivel, kEsadecimale}, hop(kEsadecimale2)),
        onPath({kProgramma, kQuadrivel}, hop(kOttale)),
        onPath({kProgramma, kArays}, hop(kFlag)),
        onPath({kProgramma, kAlgoritmi},
               {{}, [](User& u) -> Form* { return u.Find<pv::DEMO>(); },
                [](User& u) { u.Click(u.Find<pv::Algoritmi>()->Label1); }}),
    };
    for (const Row& r : rows) {
        RunPirelda([&](User& u) {
            std::vector<Form*> stack = Climb(u, r.path);
            r.openTop(u);
            Form* top = r.top(u);
            ASSERT_NE(top, nullptr);
            SCOPED_TRACE(top->Caption);
            u.Close(*top);
            EXPECT_EQ(r.top(u), nullptr);
            EXPECT_EQ(u.Active(), stack.back());
            EXPECT_EQ(Loaded(u).size(), stack.size());
            EXPECT_FALSE(u.Ended());
        });
    }
}

// --- algor, which no link opens ---

TEST(PireldaAlgor, ItsLinksDoNothingAndOnlyItsCloseBoxClosesIt) {
    RunPirelda([](User& u) {
        u.Do([] { Get<pv::algor>().Show(); });
        auto* a = u.Find<pv::algor>();
        ASSERT_NE(a, nullptr);
        ExpectCentred(*a);
        EXPECT_EQ(a->Caption, "Algoritmi e Tecniche di Analisi...");
        for (Label* l : {&a->Label2, &a->Label1, &a->Label4}) {
            u.Click(*l);
            EXPECT_EQ(u.Find<pv::algor>(), a) << l->Caption;
            EXPECT_EQ(Loaded(u).size(), 2u) << l->Caption;
        }
        u.Close(*a);
        EXPECT_EQ(u.Find<pv::algor>(), nullptr);
        EXPECT_EQ(u.Active(), u.Find<pv::Starter>());
    });
}

}  // namespace
