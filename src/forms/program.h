#pragma once
// One running program: its windows, its event pump and its services.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "forms/form.h"
#include "forms/services.h"

namespace forms {

struct Definition {
    std::string Title;                     // the program's name, on its message boxes
    std::function<Form&()> LoadContainer;  // none for a program without container
    std::function<void()> Start;           // loads and shows the start-up window
    std::function<void(class Program&)> Setup;  // window overrides of an edition
};

class Program {
public:
    Program(Definition def, Services& services);
    ~Program();
    static Program& Current();
    static bool Running();

    const Definition& Def() const { return def_; }
    forms::Services& Sys() { return services_; }

    // The instance of a window class, loaded if it is not.
    template <class T>
    T& Get() {
        Form* f = Find(typeid(T));
        if (!f) f = &Load(typeid(T), [] { return std::unique_ptr<Form>(new T()); });
        return static_cast<T&>(*f);
    }
    // The instance if it is loaded, without loading it.
    template <class T>
    T* Find() { return static_cast<T*>(Find(typeid(T))); }
    // An edition puts its own version of a shared window in its place.
    template <class Base, class Derived>
    void Override() {
        overrides_[typeid(Base)] = [] { return std::unique_ptr<Form>(new Derived()); };
    }

    void Unload(Form& f);
    Form* ContainerForm();
    // Ends the program: every window unloads, every pump returns.
    void End();
    bool Ending() const { return ending_; }

    // The main loop: runs until the program ends.
    void Run();
    // One turn of the pump: deliver what is pending, then wait for the next
    // event, or at most maxWait seconds.
    void Yield(std::optional<double> maxWait);
    // Runs one handler of a window.
    void Dispatch(Form& f, const std::function<void()>& handler);
    // The view's way in: input the user gave is handled at the next turn of
    // the pump, once the platform's own event code has returned, so that a
    // handler may close or destroy the very window the input came from.
    void Post(Form& f, std::function<void()> handler);
    // The user made one of the program's own windows the active one (the
    // container stands for its visible page).
    void UserActivated(Form& f);
    // While a modal window is open only it takes input.
    bool AcceptsInput(const Form& f) const;
    void RunModal(Form& f);
    bool IsModal(const Form& f) const;
    // The window the user works in: the top modal window, else the page last shown.
    Form* Active() const { return active_; }

    std::vector<Form*> LoadedForms() const;
    void Touch() { ++generation_; }
    int HandlersRunning() const { return running_; }

private:
    Form* Find(std::type_index t);
    Form& Load(std::type_index t, std::function<std::unique_ptr<Form>()> make);
    void CheckActivation();
    void RunPosted();
    void Sweep();

    struct Posted {
        Form* form;
        std::function<void()> handler;
    };

    Definition def_;
    forms::Services& services_;
    std::map<std::type_index, std::function<std::unique_ptr<Form>()>> overrides_;
    std::map<std::type_index, std::unique_ptr<Form>> instances_;
    std::vector<Form*> loadOrder_;
    std::vector<std::unique_ptr<Form>> unloaded_;  // destroyed once no handler of theirs runs
    std::vector<Form*> modal_;
    std::vector<Form*> zOrder_;  // most recently shown or activated first
    std::deque<Posted> posted_;
    Form* container_ = nullptr;
    Form* active_ = nullptr;
    bool ending_ = false;
    bool started_ = false;
    int running_ = 0;
    std::uint64_t generation_ = 1;
};

// The windows reach one another through these.
template <class T>
T& Get() { return Program::Current().Get<T>(); }
template <class T>
T* Find() { return Program::Current().Find<T>(); }
template <class T>
void Unload() {
    if (T* f = Program::Current().Find<T>()) Program::Current().Unload(*f);
}
inline void Unload(Form& f) { Program::Current().Unload(f); }
// Delivers pending events.
void DoEvents();
ScreenSize Screen();
double Timer();
void MsgBox(const std::string& text, MessageIcon icon = MessageIcon::None);

// Starts another program, named by bare name in the current directory, as a
// process of its own; false when it is missing or cannot be started.
bool Shell(const std::string& name);

// A value of the program's settings, with the value it has when nobody set it.
std::string GetSetting(const std::string& key, const std::string& fallback);

namespace Clipboard {
void Clear();
void SetText(const std::string& text);
}  // namespace Clipboard

// The common dialog, as a window uses it to ask for a file name to save to.
class CommonDialog {
public:
    std::string Filter;   // "description|pattern|description|pattern..."
    int FilterIndex = 1;  // counted from 1
    std::string FileName;
    // Shows the save dialog; FileName is what it reports, empty when cancelled.
    void ShowSave();
};

}  // namespace forms
