// The words that the toolkit draws for the programs, the save dialog's and
// the text boxes' right-click menu, in the language of the user's desktop:
// Italian on an Italian one, English where Qt has no translation. The
// programs' own words are the same in every locale.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "album/gate.h"
#include "album/hub.h"
#include "forms/qt/qtutil.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "in_locale.h"
#include "lessons/converter.h"
#include "lessons/esercizi.h"
#include "lessons/number_pages.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using forms::testing::User;

// A text as the user reads it: without the access key's "&" and without the
// shortcut that a menu item shows on its right.
std::string Shown(QString text) {
    text = text.section('\t', 0, 0);
    text.remove(QRegularExpression("&(?=[^&])"));
    return text.toStdString();
}

// What the save dialog shows, read off its widgets while it is open.
struct SaveDialogWords {
    std::string title, lookIn, fileName, fileType;
    std::vector<std::string> buttons;    // at the foot, left to right
    std::vector<std::string> tips;       // of the tool buttons beside "Look in"
    std::vector<std::string> headers;    // of the list's columns, as shown
    std::vector<std::string> fileTypes;  // the program's own filter list
    // The message on a folder that has gone, picked from "Look in".
    std::string missingTitle, missingText;
    std::vector<std::string> missingButtons;
};

// Opens the save dialog as the exercise viewer's export opens it, reads it,
// goes into a subfolder that then disappears, picks it in "Look in" as a
// user picks a place there, reads the message, and cancels everything.
SaveDialogWords ReadSaveDialog(User& u) {
    SaveDialogWords w;
    const std::filesystem::path gone = u.Dir() / "gone";
    std::filesystem::create_directory(gone);
    u.Do([&] {
        QTimer::singleShot(0, [&] {
            QPointer<QFileDialog> d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            w.title = d->windowTitle().toStdString();
            if (auto* l = d->findChild<QLabel*>("lookInLabel")) w.lookIn = Shown(l->text());
            if (auto* l = d->findChild<QLabel*>("fileNameLabel")) w.fileName = Shown(l->text());
            if (auto* l = d->findChild<QLabel*>("fileTypeLabel")) w.fileType = Shown(l->text());
            if (auto* box = d->findChild<QDialogButtonBox*>("buttonBox"))
                for (QAbstractButton* b : box->buttons()) w.buttons.push_back(Shown(b->text()));
            for (const char* name : {"backButton", "forwardButton", "toParentButton", "newFolderButton",
                                     "listModeButton", "detailModeButton"})
                if (auto* b = d->findChild<QToolButton*>(name)) w.tips.push_back(Shown(b->toolTip()));
            if (auto* list = d->findChild<QTreeView*>("treeView"))
                for (int i = 0; i < list->header()->count(); ++i)
                    if (!list->header()->isSectionHidden(i))
                        w.headers.push_back(Shown(list->model()->headerData(i, Qt::Horizontal).toString()));
            if (auto* types = d->findChild<QComboBox*>("fileTypeCombo"))
                for (int i = 0; i < types->count(); ++i) w.fileTypes.push_back(Shown(types->itemText(i)));

            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            auto* lookIn = d->findChild<QComboBox*>("lookInCombo");
            if (!name || !lookIn) return d->reject();
            QTest::keyClicks(name, "gone/");
            QTest::keyClick(name, Qt::Key_Return);
            std::filesystem::remove(gone);
            QTimer::singleShot(0, [&w, d] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    w.missingTitle = box->windowTitle().toStdString();
                    w.missingText = box->text().toStdString();
                    for (QAbstractButton* b : box->buttons()) w.missingButtons.push_back(Shown(b->text()));
                    box->reject();
                }
                if (d) d->reject();
            });
            lookIn->showPopup();
            int at = lookIn->findText(QString::fromStdString(gone.string()));
            if (at < 0) return;
            lookIn->view()->setCurrentIndex(lookIn->model()->index(at, 0));
            QTest::keyClick(lookIn->view(), Qt::Key_Return);
        });
        forms::qt::ShowSaveDialog({lessons::kViewer.exportFilter, 2}, u.Dir());
    });
    return w;
}

// Right-clicks a text box where the user sees it and reads the menu that
// opens, then closes it with Escape.
std::vector<std::string> RightClickMenu(User& u, const forms::Control& box) {
    std::vector<std::string> items;
    u.Do([&] {
        forms::qt::FormView* v = forms::qt::ViewOf(&box.Owner());
        QWidget* w = v ? v->WidgetOf(&box) : nullptr;
        if (!w) return;
        QWidget* top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          w->mapTo(top, w->rect().center()));
    });
    u.Do([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible()) items.push_back(Shown(a->text()));
    });
    u.Press(forms::testing::Key::Escape);
    return items;
}

struct LocaleCase {
    const char* lang;
    SaveDialogWords dialog;
    std::string missing;  // the message's words after the folder's path
    std::vector<std::string> menu;
};

const std::vector<std::string> kFileTypes = {"All Files (*.*)", "File pronti per Linguaggio C (*.c)",
                                             "File Di Testo (*.txt)"};

const SaveDialogWords kEnglish = {
    "Save As", "Look in:", "File name:", "Files of type:", {"Save", "Cancel"},
    {"Back", "Forward", "Parent Directory", "Create New Folder", "List View", "Detail View"},
    {"Name", "Size", "Type", "Date Modified"}, kFileTypes, "Save As", "", {"OK"}};
const std::string kEnglishMissing = "Directory not found.\nPlease verify the correct directory name was given.";
const std::vector<std::string> kEnglishMenu = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};

const std::vector<LocaleCase> kLocales = {
    {"it_IT.UTF-8",
     {"Salva come", "Cerca in:", "Nome del file:", "File di tipo:", {"Salva", "Annulla"},
      {"Indietro", "Vai avanti", "Cartella superiore", "Crea nuova cartella", "Vista a elenco", "Vista dettagliata"},
      {"Nome", "Dimensione", "Tipo", "Data di modifica"}, kFileTypes, "Salva come", "", {"OK"}},
     "Cartella non trovata.\nVerifica che sia stato inserito il nome corretto della cartella.",
     {"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"}},
    // The desktop's locale without a language: the toolkit's own words.
    {"C", kEnglish, kEnglishMissing, kEnglishMenu},
    // A language that Qt has no translation for.
    {"sw_KE.UTF-8", kEnglish, kEnglishMissing, kEnglishMenu},
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << "LANG=" << c.lang; }

class ToolkitWords : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ToolkitWords, SaveDialogSpeaksTheDesktopsLanguage) {
    const LocaleCase& c = GetParam();
    in_locale::Run(c.lang, [&] {
        forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
            SaveDialogWords w = ReadSaveDialog(u);
            const SaveDialogWords& want = c.dialog;
            EXPECT_EQ(w.title, want.title);
            EXPECT_EQ(w.lookIn, want.lookIn);
            EXPECT_EQ(w.fileName, want.fileName);
            EXPECT_EQ(w.fileType, want.fileType);
            EXPECT_EQ(w.buttons, want.buttons);
            EXPECT_EQ(w.tips, want.tips);
            EXPECT_EQ(w.headers, want.headers);
            EXPECT_EQ(w.fileTypes, want.fileTypes) << "the program's own words";
            EXPECT_EQ(w.missingTitle, want.missingTitle);
            EXPECT_EQ(w.missingText, (u.Dir() / "gone").string() + "\n" + c.missing);
            EXPECT_EQ(w.missingButtons, want.missingButtons);
        });
    });
}

// One box of each kind: the viewer's text, the converter's number and the
// gate's one line of rich text.
TEST_P(ToolkitWords, TextBoxMenusSpeakTheDesktopsLanguage) {
    const LocaleCase& c = GetParam();
    in_locale::Run(c.lang, [&] {
        forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
            u.Click(u.Find<shell::Starter>()->Label1);
            u.Click(u.Find<lessons::Programma>()->Image4);
            auto* viewer = u.Find<lessons::Esercizi>();
            ASSERT_NE(viewer, nullptr);
            EXPECT_EQ(RightClickMenu(u, viewer->text), c.menu) << "the exercise viewer's text";
            u.Click(viewer->Label4);

            u.Click(u.Find<lessons::Programma>()->Label1);
            u.Click(u.Find<lessons::Quadrivel>()->Label5);
            auto* converter = u.Find<lessons::Converter>();
            ASSERT_NE(converter, nullptr);
            EXPECT_EQ(RightClickMenu(u, converter->txtNumber), c.menu) << "the converter's number";
        });
        forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
            u.Click(u.Find<shell::Starter>()->Label2);
            auto* hub = u.Find<album::Disavventure>();
            ASSERT_NE(hub, nullptr);
            u.Click(hub->Label2);
            auto* fair = u.Find<album::FutShow1>();
            ASSERT_NE(fair, nullptr);
            u.Click(fair->Label2);
            auto* gate = u.Find<album::Pass>();
            ASSERT_NE(gate, nullptr);
            EXPECT_EQ(RightClickMenu(u, gate->RichTextBox1), c.menu) << "the gate's box";
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, ToolkitWords, ::testing::ValuesIn(kLocales),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             std::string name = info.param.lang;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
