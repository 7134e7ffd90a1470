// The programs' windows on a desktop whose language is written right to left:
// the toolkit has a translation for it, which would turn the whole program
// right to left. Each window is the same picture as on a desktop in the "C"
// locale, left to right, as it was designed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleHints>
#include <QTest>

#include "editions/earlier/program.h"
#include "editions/preview/program.h"
#include "editions/runtime4/program.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "in_locale.h"
#include "insertion-demo/ombrel.h"
#include "launcher/programs.h"
#include "lessons/esercizi.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using forms::testing::User;

// The folder where the run in the "C" locale leaves its pictures for the runs
// in the other locales to compare theirs with.
constexpr const char* kPicturesDir = "RIGHT_TO_LEFT_TEST_PICTURES";

using Pictures = std::vector<std::pair<std::string, QImage>>;

QImage PictureOf(QWidget* w) { return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage(); }

struct FirstWindow {
    const char* program;
    forms::Definition (*definition)();
};

const FirstWindow kPrograms[] = {
    {"Dorvane", shell::DorvaneProgram},         {"Pirelda", preview::PireldaProgram},
    {"Tarvio", launcher::TarvioProgram},        {"Tarvio4", launcher::Tarvio4Program},
    {"Trelvik", launcher::TrelvikProgram},      {"Quadrivel", earlier::QuadrivelProgram},
    {"Quadrivels", runtime4::QuadrivelsProgram}, {"Ombrel", ombrel::OmbrelProgram},
};

// What a user sees: the first window of every program; the exercise viewer,
// with its menu bar, an exercise longer than the box with the box's scroll
// bars, and its first menu opened from the bar.
Pictures Look() {
    // A caret that blinks would make two pictures of one window differ.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Pictures seen;
    for (const FirstWindow& p : kPrograms) {
        forms::testing::Run(p.definition(), {}, [&](User& u) {
            forms::Form* first = u.Active();
            u.Do([&] { seen.emplace_back(p.program, PictureOf(first ? forms::qt::WindowOf(first) : nullptr)); });
        });
    }
    forms::testing::Options o;
    o.DiscFiles = {"ese10.txt"};
    forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Image4);
        auto* viewer = u.Find<lessons::Esercizi>();
        ASSERT_NE(viewer, nullptr);
        u.Pick(viewer->factotum);
        QMenuBar* bar = nullptr;
        u.Do([&] {
            auto* frame = qobject_cast<QMainWindow*>(forms::qt::WindowOf(viewer));
            bar = frame ? qobject_cast<QMenuBar*>(frame->menuWidget()) : nullptr;
            seen.emplace_back("Dorvane's exercise viewer", PictureOf(frame));
            if (bar && !bar->actions().isEmpty())
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                  bar->actionGeometry(bar->actions().first()).center());
        });
        u.Do([&] { seen.emplace_back("the viewer's first menu", PictureOf(QApplication::activePopupWidget())); });
        u.Press(forms::testing::Key::Escape);
    });
    return seen;
}

std::filesystem::path PictureFile(const std::string& what, const std::string& lang) {
    std::string name = what + "-" + lang + ".png";
    for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
    return std::filesystem::path(std::getenv(kPicturesDir)) / name;
}

TEST(RightToLeftDesktop, WindowsAreThePicturesOfTheCLocale) {
    const char* inPart = std::getenv(in_locale::kMark);
    std::filesystem::path dir;
    if (!inPart) {
        std::string pattern = (std::filesystem::temp_directory_path() / "right-to-left-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ::setenv(kPicturesDir, dir.c_str(), 1);
    }

    in_locale::Run("C", [] {
        for (const auto& [what, picture] : Look()) {
            ASSERT_FALSE(picture.isNull()) << what << ": nothing on the screen";
            ASSERT_TRUE(picture.save(QString::fromStdString(PictureFile(what, "C").string())));
        }
    });
    for (const char* lang : {"he_IL.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8"}) {
        in_locale::Run(lang, [lang] {
            Pictures seen = Look();
            EXPECT_EQ(seen.size(), std::size(kPrograms) + 2);
            for (const auto& [what, picture] : seen) {
                const std::filesystem::path designed = PictureFile(what, "C");
                if (picture == QImage(QString::fromStdString(designed.string())).convertToFormat(QImage::Format_RGB32))
                    continue;
                const std::filesystem::path shown = PictureFile(what, lang);
                picture.save(QString::fromStdString(shown.string()));
                ADD_FAILURE() << what << " with LANG=" << lang << " is not the picture of LANG=C: see " << shown
                              << " beside " << designed;
            }
        });
    }

    if (!inPart) {
        // The pictures stay for a look where the windows differ.
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
        ::unsetenv(kPicturesDir);
    }
}

}  // namespace
