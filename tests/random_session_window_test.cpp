// Random user sessions over every program: moves and clicks on controls and on
// bare window area, typed keys, access keys, closes, menu picks and waits of
// random length on the virtual clock, from a fixed seed per program.
//
// Environment:
//   RANDOM_SESSION_ACTIONS  actions per program and seed (default 150)
//   RANDOM_SESSION_SEEDS    seeds per program, from the program's own (default 1)
//   RANDOM_SESSION_SEED     runs this one seed only (to reproduce a failure)
//   RANDOM_SESSION_TRACE=1  prints every action as it is taken
// A session that ends the program starts it again and goes on with the budget.
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editions/earlier/program.h"
#include "editions/preview/program.h"
#include "editions/runtime4/program.h"
#include "forms/testing.h"
#include "insertion-demo/ombrel.h"
#include "launcher/programs.h"
#include "shell/programs.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RANDOM_SESSION_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RANDOM_SESSION_SANITIZED 1
#endif
#ifdef RANDOM_SESSION_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace forms;
using forms::testing::Key;
using forms::testing::Options;
using forms::testing::User;

// The session acts at once, also while a handler is paused: that is where
// windows close under the code that was delivering the input.
// RANDOM_SESSION_GUARDED=1 waits for a paused handler to finish instead.
constexpr bool kWaitOutPausedHandlers = false;

struct ProgramCase {
    const char* name;
    Definition (*program)();
    std::uint64_t seed;
    bool wholeDisc;  // else only the installer: the launchers start often and read no more
};

const ProgramCase kPrograms[] = {
    {"Dorvane", shell::DorvaneProgram, 1101, true},
    {"Quadrivel", earlier::QuadrivelProgram, 4101, true},
    {"Quadrivels", runtime4::QuadrivelsProgram, 5101, true},
    {"Pirelda", preview::PireldaProgram, 6101, true},
    {"Tarvio", launcher::TarvioProgram, 7101, false},
    {"Tarvio4", launcher::Tarvio4Program, 7102, false},
    {"Trelvik", launcher::TrelvikProgram, 7103, false},
    {"Ombrel", ombrel::OmbrelProgram, 8101, true},
};

void PrintTo(const ProgramCase& p, std::ostream* os) { *os << p.name; }

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The last actions, for the failure message and for a crash.
class ActionLog {
public:
    static constexpr std::size_t kKept = 40;
    // A new start of the program; the actions go on counting over the seed.
    void Start(std::string head, bool newSeed) {
        head_ = std::move(head);
        lines_.clear();
        if (newSeed) count_ = 0;
        if (trace_) std::fprintf(stderr, "%s\n", head_.c_str());
    }
    void Add(std::string line) {
        ++count_;
        line = "#" + std::to_string(count_) + " " + line;
        if (trace_) std::fprintf(stderr, "%s\n", line.c_str());
        lines_.push_back(std::move(line));
        if (lines_.size() > kKept) lines_.pop_front();
    }
    std::string Text() const {
        std::string s = head_ + "\nlast actions:\n";
        for (const auto& l : lines_) s += "  " + l + "\n";
        return s;
    }
    void Dump() const {
        std::string s = Text();
        [[maybe_unused]] auto n = ::write(2, s.data(), s.size());
    }

private:
    bool trace_ = EnvNumber("RANDOM_SESSION_TRACE", 0) != 0;
    std::string head_;
    std::deque<std::string> lines_;
    long count_ = 0;
};

ActionLog& Log() {
    static ActionLog log;
    return log;
}

void DumpOnCrash() { Log().Dump(); }

#ifndef RANDOM_SESSION_SANITIZED
void OnSignal(int sig) {
    DumpOnCrash();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}
#endif

// While a session runs, a crash prints the seed and the last actions.
class CrashReport {
public:
    CrashReport() {
#ifdef RANDOM_SESSION_SANITIZED
        __sanitizer_set_death_callback(DumpOnCrash);
#else
        // On a stack of its own, so that an overflowed stack still reports.
        static std::vector<char> stack(1 << 16);
        stack_t ss{};
        ss.ss_sp = stack.data();
        ss.ss_size = stack.size();
        ::sigaltstack(&ss, nullptr);
        struct sigaction sa{};
        sa.sa_handler = OnSignal;
        sa.sa_flags = SA_ONSTACK;
        for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &sa, &old_[i]);
#endif
    }
    ~CrashReport() {
#ifdef RANDOM_SESSION_SANITIZED
        __sanitizer_set_death_callback(nullptr);
#else
        for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &old_[i], nullptr);
#endif
    }
    CrashReport(const CrashReport&) = delete;
    CrashReport& operator=(const CrashReport&) = delete;

private:
#ifndef RANDOM_SESSION_SANITIZED
    static constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS};
    struct sigaction old_[std::size(kSignals)]{};
#endif
};

std::string Demangled(const std::string& name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && d ? d.get() : name;
}

const char* KindName(ControlKind k) {
    switch (k) {
    case ControlKind::Label: return "Label";
    case ControlKind::Image: return "Image";
    case ControlKind::Line: return "Line";
    case ControlKind::Frame: return "Frame";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::RichTextBox: return "RichTextBox";
    case ControlKind::MMControl: return "MMControl";
    }
    return "?";
}

const char* KeyName(Key k) {
    switch (k) {
    case Key::Backspace: return "Backspace";
    case Key::Delete: return "Delete";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Home: return "Home";
    case Key::End: return "End";
    case Key::Enter: return "Enter";
    case Key::Escape: return "Escape";
    case Key::Tab: return "Tab";
    }
    return "?";
}

std::string Describe(const Form& f) { return Demangled(f.TypeName()); }

// A caption as the log shows it: short, on one line.
std::string Quoted(const std::string& caption) {
    std::string s = caption.size() > 32 ? caption.substr(0, 32) + "..." : caption;
    std::replace(s.begin(), s.end(), '\n', ' ');
    return " \"" + s + "\"";
}

std::string Describe(const Control& c) {
    const auto& all = c.Owner().Controls();
    std::size_t i = 0;
    while (i < all.size() && all[i] != &c) ++i;
    std::string s = Describe(c.Owner()) + " control " + std::to_string(i) + " (" + KindName(c.Kind());
    if (auto* l = dynamic_cast<const Label*>(&c)) s += Quoted(l->Caption);
    if (auto* o = dynamic_cast<const OptionButton*>(&c)) s += Quoted(o->Caption);
    return s + ")";
}

std::string Describe(const Menu& m) {
    std::string path = m.Caption;
    for (const Menu* p = m.Parent(); p; p = p->Parent()) path = p->Caption + " > " + path;
    return Describe(m.Owner()) + " menu \"" + path + "\"";
}

// What the user can reach now: read again before every action, because the
// action before may have unloaded any window.
struct Reach {
    std::vector<Form*> forms;         // visible windows that take input
    std::vector<Form*> closable;      // visible windows with a frame of their own
    std::vector<Control*> pointable;  // controls the mouse stops on
    std::vector<Control*> boxes;      // text and rich-text boxes
    std::vector<Menu*> items;         // menu items that can be picked
    std::vector<char> accessKeys;     // the access letters on show
};

bool Shown(const Form& f, const Form* container) {
    if (!f.Loaded() || !f.Visible) return false;
    if (f.Kind() == FormKind::Page) return container && container->Loaded() && container->Visible;
    return true;
}

bool Shown(const Control& c) {
    if (!c.Visible) return false;
    if (const Frame* fr = c.Container()) return fr->Visible;
    return true;
}

// Whether a point of a window lies where the user sees it: in its client area
// and, for a page, in the container's.
bool Inside(const Form& f, Twips x, Twips y, const Form* container) {
    if (x < 0 || y < 0 || x >= f.ClientWidth() || y >= f.ClientHeight()) return false;
    if (f.Kind() != FormKind::Page || !container) return true;
    return f.Left + x < container->ClientWidth() && f.Top + y < container->ClientHeight();
}

bool Inside(const Control& c, const Form* container) {
    Twips x = c.Left + c.Width / 2, y = c.Top + c.Height / 2;
    if (const Frame* fr = c.Container()) x += fr->Left, y += fr->Top;
    return Inside(c.Owner(), x, y, container);
}

void AddMenuItems(const Menu& m, Reach& r) {
    if (!m.Visible || !m.Enabled || m.Caption == "-") return;
    if (char k = m.AccessKey(); k && !m.Parent()) r.accessKeys.push_back(k);
    if (m.Items().empty()) r.items.push_back(const_cast<Menu*>(&m));
    for (const Menu* i : m.Items()) AddMenuItems(*i, r);
}

Reach Look(User& u) {
    Reach r;
    if (u.Ended()) return r;
    Program& p = Program::Current();
    const Form* container = p.ContainerForm();
    for (Form* f : p.LoadedForms()) {
        if (!Shown(*f, container)) continue;
        if (f->Kind() != FormKind::Page) r.closable.push_back(f);
        if (!p.AcceptsInput(*f)) continue;
        r.forms.push_back(f);
        for (Control* c : f->Controls()) {
            if (!Shown(*c) || !Inside(*c, container)) continue;
            if (c->TakesMouse() && c->Enabled) r.pointable.push_back(c);
            if (c->Enabled && (c->Kind() == ControlKind::TextBox || c->Kind() == ControlKind::RichTextBox))
                r.boxes.push_back(c);
            if (auto* o = dynamic_cast<OptionButton*>(c); o && c->Enabled && o->AccessKey())
                r.accessKeys.push_back(o->AccessKey());
        }
        for (const Menu* m : f->Menus())
            if (!m->Parent()) AddMenuItems(*m, r);
    }
    return r;
}

// Whether the user still has a window to work in. A page counts only inside
// a shown container.
bool AnyWindowShown(User& u) {
    if (u.Ended()) return true;
    Program& p = Program::Current();
    for (Form* f : p.LoadedForms())
        if (Shown(*f, p.ContainerForm())) return true;
    return false;
}

class Session {
public:
    Session(std::uint64_t seed, long budget) : rng_(seed), budget_(budget) {}

    long Done() const { return done_; }
    bool Guarded() const { return guarded_; }

    // Acts until the budget is spent or the program ends.
    void Play(User& u) {
        while (done_ < budget_ && !u.Ended()) {
            Act(u);
            ++done_;
            if (!AnyWindowShown(u)) {
                // Give whatever runs a long while to bring a window back.
                u.Wait(60);
                if (!AnyWindowShown(u)) {
                    // Reported; the session goes on with a new start.
                    ADD_FAILURE() << "the program runs with no window shown\n" << Log().Text();
                    return;
                }
            }
        }
    }

private:
    std::size_t Below(std::size_t n) { return std::size_t(rng_() % n); }
    double Between(double lo, double hi) {
        return lo + (hi - lo) * double(rng_() >> 11) / double(std::uint64_t(1) << 53);
    }
    template <class T>
    T* AnyOf(const std::vector<T*>& v) { return v.empty() ? nullptr : v[Below(v.size())]; }

    void Act(User& u) {
        const int running = Program::Current().HandlersRunning();
        settled_ = std::min(settled_, running);
        if (guarded_ && running > settled_) {
            if (pausedWaits_ < 4) {
                ++pausedWaits_;
                Wait(u, Between(1, 8));
                return;
            }
            settled_ = running;  // it stays: a modal window or an endless pause
        }
        pausedWaits_ = 0;
        Reach r = Look(u);
        if (r.forms.empty()) {
            Wait(u);
            return;
        }
        unsigned roll = unsigned(Below(100));
        if (roll < 22) Mouse(u, r, false, true);
        else if (roll < 32) Mouse(u, r, false, false);
        else if (roll < 54) Mouse(u, r, true, true);
        else if (roll < 60) Mouse(u, r, true, false);
        else if (roll < 68) TypeKey(u, r);
        else if (roll < 73) PressKey(u, r);
        else if (roll < 80) AccessKey(u, r);
        else if (roll < 82) Close(u, r);
        else if (roll < 88) PickMenu(u, r);
        else Wait(u);
    }

    // The pointer onto a control, or onto any point of a window (on a control
    // or not), and a click there or only the move.
    void Mouse(User& u, const Reach& r, bool click, bool onControl) {
        const std::string what = click ? "click " : "move onto ";
        if (Control* c = onControl ? AnyOf(r.pointable) : nullptr) {
            Log().Add(what + Describe(*c));
            click ? u.Click(*c) : u.Move(*c);
            return;
        }
        Form* f = AnyOf(r.forms);
        double w = f->ClientWidth(), h = f->ClientHeight();
        const Form* container = Program::Current().ContainerForm();
        if (f->Kind() == FormKind::Page && container) {
            w = std::min<double>(w, container->ClientWidth() - f->Left);
            h = std::min<double>(h, container->ClientHeight() - f->Top);
        }
        Twips x = Twips(Between(0, std::max(1.0, w)));
        Twips y = Twips(Between(0, std::max(1.0, h)));
        Log().Add(what + Describe(*f) + " at " + std::to_string(x) + "," + std::to_string(y));
        click ? u.Click(*f, x, y) : u.Move(*f, x, y);
    }
    // One key at a time: the key before may have unloaded the box.
    void TypeKey(User& u, const Reach& r) {
        Control* box = AnyOf(r.boxes);
        if (!box) return PressKey(u, r);
        static const std::string keys = "0123456789ABCDEFabcdefxyz .,-+*/=";
        std::string ch(1, keys[Below(keys.size())]);
        // Keys go to whatever has the focus; now and then the user clicks
        // into a box first.
        if (Below(3) == 0) {
            Log().Add("click into " + Describe(*box));
            u.Click(*box);
        }
        Log().Add("type \"" + ch + "\"");
        u.Type(ch);
    }
    void PressKey(User& u, const Reach& r) {
        static const Key keys[] = {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home,
                                   Key::End,       Key::Enter,  Key::Escape, Key::Tab};
        Key k = keys[Below(std::size(keys))];
        std::vector<TextBox*> texts;
        for (Control* c : r.boxes)
            if (auto* t = dynamic_cast<TextBox*>(c)) texts.push_back(t);
        if (!texts.empty() && Below(2) == 0) {
            TextBox* t = AnyOf(texts);
            Log().Add("click into " + Describe(*t) + ", press " + KeyName(k));
            u.Click(*t);
            u.Press(k);
            return;
        }
        Log().Add(std::string("press ") + KeyName(k));
        u.Press(k);
    }
    // Mostly the letters on show, sometimes one that nothing claims.
    void AccessKey(User& u, const Reach& r) {
        char letter = !r.accessKeys.empty() && Below(4) != 0 ? r.accessKeys[Below(r.accessKeys.size())]
                                                             : char('A' + Below(26));
        Log().Add(std::string("Alt+") + letter);
        u.Alt(letter);
    }
    void Close(User& u, const Reach& r) {
        Form* f = AnyOf(r.closable);
        if (!f) return Wait(u);
        Log().Add("close " + Describe(*f));
        u.Close(*f);
    }
    void PickMenu(User& u, const Reach& r) {
        Menu* m = AnyOf(r.items);
        if (!m) return AccessKey(u, r);
        Log().Add("pick " + Describe(*m));
        u.Pick(*m);
    }
    // Mostly short, sometimes long enough for a pause or a whole animation.
    void Wait(User& u) {
        unsigned roll = unsigned(Below(100));
        Wait(u, roll < 70 ? Between(0.05, 1) : roll < 95 ? Between(1, 10) : Between(10, 60));
    }
    void Wait(User& u, double s) {
        char text[32];
        std::snprintf(text, sizeof text, "wait %.2f s", s);
        Log().Add(text);
        u.Wait(s);
    }

    std::mt19937_64 rng_;
    long budget_;
    long done_ = 0;
    bool guarded_ = kWaitOutPausedHandlers || EnvNumber("RANDOM_SESSION_GUARDED", 0) != 0;
    int pausedWaits_ = 0;
    int settled_ = 0;  // handlers that stay on the stack, not waited for
};

// Every file of the sample disc's top folder: the programs find all they look for.
Options Disc(bool whole) {
    Options o;
    if (!whole) {
        o.DiscFiles = {"SETUP.EXE"};
        return o;
    }
    for (const auto& e : std::filesystem::directory_iterator(DISC_DIR))
        if (e.is_regular_file()) o.DiscFiles.push_back(e.path().filename().string());
    return o;
}

class RandomSession : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(RandomSession, KeepsAWindowForTheUserAndNeverCrashes) {
    const ProgramCase& pc = GetParam();
    CrashReport report;
    const long budget = EnvNumber("RANDOM_SESSION_ACTIONS", 150);
    std::vector<std::uint64_t> seeds;
    if (const char* only = std::getenv("RANDOM_SESSION_SEED"); only && *only) {
        seeds.push_back(std::strtoull(only, nullptr, 10));
    } else {
        for (long i = 0; i < EnvNumber("RANDOM_SESSION_SEEDS", 1); ++i) seeds.push_back(pc.seed + std::uint64_t(i));
    }
    const Options options = Disc(pc.wholeDisc);
    for (std::uint64_t seed : seeds) {
        Session s(seed, budget);
        int runs = 0;
        while (s.Done() < budget) {
            std::ostringstream head;
            head << pc.name << ", seed " << seed << ", start " << ++runs << " (reproduce with RANDOM_SESSION_SEED="
                 << seed << " RANDOM_SESSION_ACTIONS=" << budget << (s.Guarded() ? " RANDOM_SESSION_GUARDED=1" : "")
                 << " window_tests --gtest_filter='*RandomSession.*/" << pc.name << "')";
            Log().Start(head.str(), runs == 1);
            const long before = s.Done();
            forms::testing::Run(pc.program(), options, [&](User& u) { s.Play(u); });
            // A program that ends by itself, with nothing done, would start over forever.
            if (s.Done() == before) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, RandomSession, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramCase>& i) { return std::string(i.param.name); });

}  // namespace
