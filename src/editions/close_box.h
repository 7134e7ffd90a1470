#pragma once
// A shared window as an edition shows it with the platform's close box: the
// box unloads the window and runs nothing of its own.
namespace editions {

template <class Main>
class WithCloseBox : public Main {
public:
    WithCloseBox() { this->ControlBox = true; }
};

}  // namespace editions
