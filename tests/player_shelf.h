#pragma once
// A shelf of our own with a link for each player, so that the players can be
// opened in any order without walking through the album.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "album/players.h"
#include "forms/testing.h"
#include "shell/container.h"
#include "shell/conventions.h"
#include "shell/programs.h"

namespace player_shelf {

using namespace forms;

class PlayerDesk : public Container {
public:
    PlayerDesk()
        : Container({.Caption = "desk", .ClientWidth = 7320, .ClientHeight = 4890, .BorderStyle = BorderStyle::Sizable,
                     .ControlBox = true}) {}
    void Form_Load() override { shell::CenterForm(*this); }
};

class PlayerShelf : public Page {
public:
    PlayerShelf() : Page(shell::PageDesign()) {
        OpenVideor.Click = [] { shell::PopUp<album::Videor>(); };
        OpenVideor2.Click = [] { shell::PopUp<album::Videor2>(); };
        Openvideor3.Click = [] { shell::PopUp<album::videor3>(); };
        Openvideor4.Click = [] { shell::PopUp<album::videor4>(); };
        OpenAuders1.Click = [] { shell::PopUp<album::Auders1>(); };
    }
    Label OpenVideor{*this, Link(" Videor...", 120, 120, 1815, 375, Blue)};
    Label OpenVideor2{*this, Link(" Videor2...", 120, 600, 1815, 375, Blue)};
    Label Openvideor3{*this, Link(" videor3...", 120, 1080, 1815, 375, Blue)};
    Label Openvideor4{*this, Link(" videor4...", 120, 1560, 1815, 375, Blue)};
    Label OpenAuders1{*this, Link(" Auders1...", 120, 2040, 1815, 375, Blue)};
};

// The devices play on GStreamer's clock, and a window manager acts in its own
// time, not on the program's: real time goes by, with the program taking its
// events as it does when it waits for the user (the picture reaches the
// screen through them), until what is asked holds or the time is up. Real
// devices take more of it on a loaded machine or under the sanitizers: the
// limits are generous and met early.
inline bool Within(forms::testing::User& u, double seconds, const std::function<bool()>& done) {
    bool ok = false;
    u.Do([&] {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!(ok = done()) && std::chrono::steady_clock::now() < end) {
            DoEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    return ok;
}

inline Definition ShelfProgram() {
    Definition d;
    d.Title = "scaffale";
    d.Setup = [](Program&) { album::ClearDriveLetter(); };
    d.LoadContainer = []() -> Form& { return Get<PlayerDesk>(); };
    d.Start = [] { Get<PlayerShelf>().Show(); };
    return d;
}

// The main program, starting without a drive letter as a program of its own would.
inline Definition Dorvane() {
    Definition d = shell::DorvaneProgram();
    d.Setup = [setup = d.Setup](Program& p) {
        album::ClearDriveLetter();
        if (setup) setup(p);
    };
    return d;
}

template <class T>
T& Open(forms::testing::User& u, Label PlayerShelf::*link) {
    u.Click(u.Find<PlayerShelf>()->*link);
    T* p = u.Find<T>();
    EXPECT_NE(p, nullptr);
    return *p;
}

}  // namespace player_shelf
