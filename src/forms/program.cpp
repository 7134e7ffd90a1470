#include "forms/program.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>

#include "forms/files.h"
#include "forms/view.h"

namespace forms {

namespace {
Program* current = nullptr;

// Under a limit on the size of files (ulimit -f), a write past it raises
// SIGXFSZ, which by default ends the program with the file half written.
// Caught, the write fails instead (EFBIG), as on a full disk, and is undone
// as any failed write is. Caught rather than ignored: a program started from
// here gets the signal's usual meaning back.
void FailWritesPastTheSizeLimit() {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}
}  // namespace

Program::Program(Definition def, forms::Services& services)
    : def_(std::move(def)), services_(services) {
    current = this;
    if (def_.Setup) def_.Setup(*this);
}

Program::~Program() {
    ending_ = true;
    // Every widget leaves its parent before any is deleted: a page's belongs
    // to the container's.
    for (auto& f : instances_) view::Detach(*f.second);
    for (auto& f : instances_) view::Destroy(*f.second);
    for (auto& f : unloaded_) view::Destroy(*f);
    instances_.clear();
    unloaded_.clear();
    if (current == this) current = nullptr;
}

Program& Program::Current() { return *current; }
bool Program::Running() { return current != nullptr; }

Form* Program::Find(std::type_index t) {
    auto it = instances_.find(t);
    return it == instances_.end() ? nullptr : it->second.get();
}

Form& Program::Load(std::type_index t, std::function<std::unique_ptr<Form>()> make) {
    auto o = overrides_.find(t);
    std::unique_ptr<Form> made = o != overrides_.end() ? o->second() : make();
    Form& f = *made;
    f.typeName_ = t.name();
    if (ending_) {
        // Nothing comes back to life while the program ends: the instance
        // exists for the caller, but is never loaded or shown.
        f.unloaded_ = true;
        unloaded_.push_back(std::move(made));
        return f;
    }
    // A page lives in the container, so the container loads first.
    if (f.Kind() == FormKind::Page && def_.LoadContainer && !container_) def_.LoadContainer();
    instances_[t] = std::move(made);
    loadOrder_.push_back(&f);
    if (f.Kind() == FormKind::Container) container_ = &f;
    f.loaded_ = true;
    Touch();
    Dispatch(f, [&f] { f.Form_Load(); });
    return f;
}

Form* Program::ContainerForm() { return container_; }

void Program::Unload(Form& f) {
    if (!f.Loaded()) return;
    // Unloading the container unloads every page first.
    if (&f == container_) {
        for (Form* g : LoadedForms())
            if (g->Kind() == FormKind::Page) Unload(*g);
    }
    f.unloaded_ = true;
    f.Visible = false;
    Touch();
    view::Detach(f);
    std::erase_if(posted_, [&f](const Posted& e) { return e.form == &f; });
    bool wasContainer = &f == container_;
    if (&f == container_) container_ = nullptr;
    if (active_ == &f) active_ = nullptr;
    std::erase(loadOrder_, &f);
    std::erase(zOrder_, &f);
    for (auto it = instances_.begin(); it != instances_.end(); ++it) {
        if (it->second.get() == &f) {
            unloaded_.push_back(std::move(it->second));
            instances_.erase(it);
            break;
        }
    }
    // A program whose last window is unloaded ends. So does one whose
    // container goes: a window it hid and kept loaded beside the container
    // must not keep the process running with nothing on the screen.
    if (instances_.empty() && started_) ending_ = true;
    if (wasContainer && started_ && !ending_) End();
}

void Program::End() {
    if (container_) Unload(*container_);
    for (Form* f : LoadedForms()) Unload(*f);
    ending_ = true;
}

std::vector<Form*> Program::LoadedForms() const { return loadOrder_; }

void Program::Dispatch(Form& f, const std::function<void()>& handler) {
    if (!handler || ending_ || !f.Loaded()) return;
    ++f.running_;
    ++running_;
    try {
        handler();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: handler failed: %s\n", def_.Title.c_str(), e.what());
    }
    --f.running_;
    --running_;
    Touch();
}

void Program::Post(Form& f, std::function<void()> handler) {
    if (!handler || ending_ || !f.Loaded()) return;
    posted_.push_back({&f, std::move(handler)});
}

void Program::RunPosted() {
    while (!posted_.empty() && !ending_) {
        Posted e = std::move(posted_.front());
        posted_.pop_front();
        // A modal window that opened meanwhile takes the input from here on.
        if (AcceptsInput(*e.form)) Dispatch(*e.form, e.handler);
    }
}

void Program::UserActivated(Form& f) {
    if (!modal_.empty() || !f.Loaded()) return;
    Form* now = &f;
    // The container stands for its visible page; with none in sight it is
    // the active window itself.
    if (f.Kind() == FormKind::Container)
        for (Form* g : zOrder_)
            if (g->Kind() == FormKind::Page && g->Visible && g->Loaded()) { now = g; break; }
    // Activation is raised only if this changes the program's active window:
    // not when the application gets the focus back, a message box closes, or
    // the platform confirms a window the program showed itself.
    std::erase(zOrder_, now);
    zOrder_.insert(zOrder_.begin(), now);
}

bool Program::AcceptsInput(const Form& f) const {
    if (ending_ || !f.Loaded()) return false;
    if (modal_.empty()) return true;
    return modal_.back() == &f;
}

void Program::RunModal(Form& f) {
    modal_.push_back(&f);
    while (!ending_ && f.Loaded() && f.Visible) Yield(std::nullopt);
    std::erase(modal_, &f);
    Touch();
}

bool Program::IsModal(const Form& f) const {
    return std::find(modal_.begin(), modal_.end(), &f) != modal_.end();
}

void Program::Run() {
    FailWritesPastTheSizeLimit();
    started_ = true;
    if (def_.Start) def_.Start();
    if (instances_.empty()) ending_ = true;
    while (!ending_) Yield(std::nullopt);
    view::Sync(*this);
    view::ProcessEvents();
}

void Program::Yield(std::optional<double> maxWait) {
    std::uint64_t before = generation_;
    view::Sync(*this);
    view::ProcessEvents();
    if (ending_) return;
    RunPosted();
    if (ending_) return;
    CheckActivation();
    if (ending_) return;
    Sweep();
    view::Sync(*this);
    // A handler ran (a window may have closed, a pause may be over): the
    // caller looks again before anything waits.
    if (generation_ != before) return;
    services_.Idle(maxWait);
}

void Program::CheckActivation() {
    for (Form* f : loadOrder_) {
        bool shown = f->Visible;
        if (shown && !f->shownBefore_) {
            std::erase(zOrder_, f);
            zOrder_.insert(zOrder_.begin(), f);
        }
        f->shownBefore_ = shown;
    }
    Form* now = nullptr;
    if (!modal_.empty()) {
        now = modal_.back();
    } else {
        // The window most recently shown or activated; the container only
        // when the user made it the active window with no page in sight.
        for (Form* f : zOrder_) {
            if (!f->Visible || !f->Loaded()) continue;
            if (f->Kind() == FormKind::Container) {
                bool pageShown = false;
                for (Form* g : loadOrder_) pageShown = pageShown || (g->Kind() == FormKind::Page && g->Visible);
                if (pageShown) continue;
            }
            now = f;
            break;
        }
    }
    if (now && now != active_) {
        active_ = now;
        Dispatch(*now, [now] { now->Form_Activate(); });
    } else if (!now) {
        active_ = nullptr;
    }
}

// An unloaded window is destroyed once no handler of it runs and no pump
// waits on it, however deep the handlers of other windows that opened it: its
// widgets and its media go with it.
void Program::Sweep() {
    std::vector<std::unique_ptr<Form>> done;
    for (auto it = unloaded_.begin(); it != unloaded_.end();) {
        if ((*it)->running_ == 0 && !IsModal(**it)) {
            done.push_back(std::move(*it));
            it = unloaded_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& f : done) {
        view::Destroy(*f);
        f.reset();
    }
}

void DoEvents() {
    Program& p = Program::Current();
    view::Sync(p);
    view::ProcessEvents();
}

ScreenSize Screen() { return Program::Current().Sys().Screen(); }
double Timer() { return Program::Current().Sys().Now(); }

void MsgBox(const std::string& text, MessageIcon icon) {
    Program& p = Program::Current();
    p.Sys().MessageBox(text, icon, p.Def().Title);
}

bool Shell(const std::string& name) {
    // The name is the window's own design value; it is looked up in the
    // current directory and started directly, never through a shell.
    auto path = FindFile(name);
    if (!path) return false;
    return Program::Current().Sys().StartProgram(*path);
}

std::string GetSetting(const std::string& key, const std::string& fallback) {
    return Program::Current().Sys().Setting(key, fallback);
}

namespace Clipboard {
void Clear() { Program::Current().Sys().ClipboardClear(); }
void SetText(const std::string& text) { Program::Current().Sys().ClipboardSetText(text); }
}  // namespace Clipboard

void CommonDialog::ShowSave() {
    Program& p = Program::Current();
    view::Sync(p);
    FileName = p.Sys().ShowSave({Filter, FilterIndex});
    p.Touch();
}

}  // namespace forms
