// The desktop's save dialog, as the exercise viewer's export opens it, over a
// folder holding files that keep whoever opens them waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "forms/qt/qtutil.h"
#include "forms/testing.h"
#include "in_locale.h"
#include "lessons/esercizi.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using forms::testing::User;

// A plain file whose name tells nothing of its kind, like /proc/kmsg (here
// with an extension that no file type claims, so that the dialog's "All
// Files (*.*)" lists it), on which the test holds a
// write lease: the kernel keeps every other open of it waiting until the
// holder gives the lease up. The holder gives it up as soon as it is asked,
// noting that someone opened the file, so that a dialog that reads it fails
// the test at once instead of holding it for the lease's 45 seconds.
class LeasedFile {
public:
    explicit LeasedFile(const std::filesystem::path& path) {
        std::ofstream(path) << "never read\n";
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct sigaction broken {};
        broken.sa_handler = [](int) {
            opened_ = 1;
            ::fcntl(fd_, F_SETLEASE, F_UNLCK);
        };
        broken.sa_flags = SA_RESTART;  // the opener goes on once the lease is given up
        ::sigaction(SIGIO, &broken, &before_);
        held_ = fd_ >= 0 && ::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0;
    }
    ~LeasedFile() {
        if (fd_ >= 0) {
            ::fcntl(fd_, F_SETLEASE, F_UNLCK);
            ::close(fd_);
        }
        ::sigaction(SIGIO, &before_, nullptr);
        fd_ = -1;
        opened_ = 0;
    }
    bool Held() const { return held_; }
    bool Opened() const { return opened_ != 0; }

private:
    static inline int fd_ = -1;
    static inline volatile sig_atomic_t opened_ = 0;
    struct sigaction before_ {};
    bool held_ = false;
};

// Whether a reader is waiting on a FIFO (or holds it open): only then does a
// writer's open that must not wait succeed. Opening it also sets that reader
// free, with an empty read.
bool ReaderWaitsOn(const std::filesystem::path& fifo) {
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Picks the dialog's first type of file, every file, and types a folder's
// path into the save dialog's name box, as a user does, so that its list and
// completion show that folder, then cancels the dialog once the folder is
// listed. Names the files that the dialog listed.
struct ListFolderThenCancel {
    QString folder;
    QStringList listed;
    void operator()() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* model = dialog->findChild<QFileSystemModel*>();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (!model || !name || !types) return;
        QTest::keyClick(types, Qt::Key_Home);
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, [this, model, dialog](const QString& path) {
            if (QDir(path) != QDir(folder)) return;
            QModelIndex dir = model->index(folder);
            for (int i = 0; i < model->rowCount(dir); ++i) listed << model->fileName(model->index(i, 0, dir));
            dialog->reject();
        });
        QTest::keyClicks(name, folder + "/");
    }
};

TEST(SaveDialog, ListsAFolderWithoutReadingItsFiles) {
    forms::testing::Options o;
    o.RealDialogs = true;
    forms::testing::Run(shell::DorvaneProgram(), o, [](User& u) {
        const std::filesystem::path folder = u.Dir() / "waiting";
        std::filesystem::create_directory(folder);
        LeasedFile kmsg(folder / "kmsg.q7");
        if (!kmsg.Held()) GTEST_SKIP() << "this file system gives no leases";
        const std::filesystem::path fifo = folder / "pipe.q7";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

        // A dialog that opens the FIFO waits for a writer for good: a generous
        // watchdog comes as that writer and cancels the dialog, so that the
        // fault fails the test rather than holding it.
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        std::atomic<bool> rescued = false;
        QPointer<QFileDialog> shown;
        std::thread watchdog([&] {
            std::unique_lock lk(m);
            if (cv.wait_for(lk, std::chrono::seconds(60), [&] { return done; })) return;
            rescued = true;
            ReaderWaitsOn(fifo);
            QMetaObject::invokeMethod(qApp, [&] { if (shown) shown->reject(); }, Qt::QueuedConnection);
        });

        // The export of the exercise viewer opens the dialog.
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Image4);
        u.Click(u.Find<lessons::Esercizi>()->Label1);
        ListFolderThenCancel user{QString::fromStdString(folder.string()), {}};
        u.Do([&] {
            shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            user();
        });
        bool open = shown;
        for (int i = 0; i < 3000 && open; ++i) {
            u.Do([&] { open = shown && shown->isVisible(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        bool pipeWaited = ReaderWaitsOn(fifo);
        {
            std::lock_guard lk(m);
            done = true;
        }
        cv.notify_all();
        watchdog.join();

        EXPECT_FALSE(rescued) << "the dialog stopped answering";
        EXPECT_FALSE(open) << "the dialog stays open";
        EXPECT_TRUE(user.listed.contains("kmsg.q7")) << "listed: " << user.listed.join(", ").toStdString();
        EXPECT_FALSE(kmsg.Opened()) << "the dialog opened a file it lists";
        EXPECT_FALSE(pipeWaited) << "the dialog opened a FIFO it lists";
        // Cancelled, it reports no name: the export says it failed.
        ASSERT_EQ(u.Messages().size(), 1u);
        EXPECT_EQ(u.Messages().back().Text, "Si è verificato un piccolo errore, per favore riprovare!!");
    });
}

// What the save dialog's list shows of each entry of its folder, once the
// dialog has looked the entries up: the icon, as drawn at the list's size,
// and the text of the Type column.
struct Listed {
    QImage icon;
    std::string type;
};

QImage Drawn(const QIcon& icon) {
    int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    return icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Opens the dialog as the exercise viewer's export does, on the test's
// folder, and cancels it once every entry shows its type; an empty map if
// that does not come within a generous deadline.
std::map<std::string, Listed> ListOfSaveDialog(User& u, int entries) {
    std::map<std::string, Listed> shown;
    u.Do([&] {
        QTimer::singleShot(0, [&] {
            QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* list = dialog ? dialog->findChild<QTreeView*>("treeView") : nullptr;
            if (!list) {
                if (dialog) dialog->reject();
                return;
            }
            auto* poll = new QTimer(dialog);
            auto since = std::make_shared<QElapsedTimer>();
            since->start();
            QObject::connect(poll, &QTimer::timeout, [&shown, entries, dialog, list, poll, since] {
                QAbstractItemModel* model = list->model();
                QModelIndex folder = list->rootIndex();
                bool ready = model->rowCount(folder) == entries;
                for (int i = 0; ready && i < entries; ++i)
                    ready = !model->index(i, 2, folder).data().toString().isEmpty();
                if (!ready && since->elapsed() < 20000) return;
                for (int i = 0; ready && i < entries; ++i) {
                    QModelIndex name = model->index(i, 0, folder);
                    shown[name.data().toString().toStdString()] = {
                        Drawn(qvariant_cast<QIcon>(name.data(Qt::DecorationRole))),
                        model->index(i, 2, folder).data().toString().toStdString()};
                }
                poll->stop();
                dialog->reject();
            });
            poll->start(10);
        });
        forms::qt::ShowSaveDialog({lessons::kViewer.exportFilter, 1}, u.Dir());
    });
    // The dialog runs the program's own pump, which gives the user a turn
    // while it is open: the list is read once the poll has closed it.
    bool open = true;
    for (int i = 0; i < 1500 && open; ++i) {
        u.Do([&] { open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; });
        if (open) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return shown;
}

struct ListCase {
    const char* lang;
    const char* folder;  // the Type column of a folder, and of a C source and a text file
    const char* cSource;
    const char* text;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << "LANG=" << c.lang; }

class SaveDialogList : public ::testing::TestWithParam<ListCase> {};

// The icons come from the desktop's theme: a folder's where the entry is a
// folder, a file's otherwise; the types are the descriptions the desktop's
// MIME database gives, in the locale's language where it has one.
TEST_P(SaveDialogList, ShowsEachEntrysIconAndType) {
    const ListCase& c = GetParam();
    in_locale::Run(c.lang, [&] {
        forms::testing::Options files;
        files.Files = {{"prova.c", "int main() {}\n"}, {"leggimi.txt", "ciao\n"}};
        forms::testing::Run(shell::DorvaneProgram(), files, [&](User& u) {
            std::filesystem::create_directory(u.Dir() / "esercizi");
            std::map<std::string, Listed> shown = ListOfSaveDialog(u, 3);
            ASSERT_EQ(shown.size(), 3u) << "the list did not show the folder's three entries with their types";

            QFileIconProvider desktop;
            QImage folder = Drawn(desktop.icon(QAbstractFileIconProvider::Folder));
            QImage file = Drawn(desktop.icon(QAbstractFileIconProvider::File));
            ASSERT_NE(folder, file) << "the desktop draws folders and files alike: nothing to tell apart";

            EXPECT_TRUE(shown["esercizi"].icon == folder) << "a folder without the folder icon";
            EXPECT_TRUE(shown["prova.c"].icon == file) << "a file without the file icon";
            EXPECT_TRUE(shown["leggimi.txt"].icon == file) << "a file without the file icon";
            EXPECT_EQ(shown["esercizi"].type, c.folder);
            EXPECT_EQ(shown["prova.c"].type, c.cSource);
            EXPECT_EQ(shown["leggimi.txt"].type, c.text);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, SaveDialogList,
                         ::testing::Values(ListCase{"C", "Folder", "C source code", "plain text document"},
                                           ListCase{"it_IT.UTF-8", "Cartella", "Codice sorgente C",
                                                    "Documento in testo semplice"}),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             std::string name = info.param.lang;
                             return name.substr(0, name.find('.'));
                         });

QFileDialog* OpenSaveDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

// The dialog's list as the user sees it: the list or the details, whichever shows.
QAbstractItemView* ListOf(QFileDialog* d) {
    for (const char* name : {"listView", "treeView"})
        if (auto* v = d ? d->findChild<QAbstractItemView*>(name) : nullptr; v && v->isVisible()) return v;
    return nullptr;
}

// An editor open on a name of the dialog's list: it has the keyboard.
QLineEdit* NameEditor(QFileDialog* d) {
    QAbstractItemView* list = ListOf(d);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return list && editor && list->viewport()->isAncestorOf(editor) ? editor : nullptr;
}

// Waits, while the program's pump turns (the dialog lists a folder in a
// thread of its own), until what `holds` reads on the program's thread holds;
// false after a generous deadline.
bool WaitUntil(User& u, const std::function<bool()>& holds) {
    for (int i = 0; i < 1500; ++i) {
        bool yes = false;
        u.Do([&] { yes = holds(); });
        if (yes) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// How the user comes to edit a name in the list, and the key that ends it.
struct NameEditCase {
    const char* name;
    bool rename;  // else a new folder
    Qt::Key key;
};

void PrintTo(const NameEditCase& c, std::ostream* os) { *os << c.name; }

class SaveDialogNameEdit : public ::testing::TestWithParam<NameEditCase> {};

// In the export's save dialog, the user goes into a folder by typing its name
// and Return, then renames a file of the list (right-click, "Rename") or names
// a new folder, and ends the name with Return: that ends the name's editing
// only. The dialog stays open on the folder, nothing is written, and the
// renamed file keeps what it holds.
TEST_P(SaveDialogNameEdit, EndingTheNameOnlyEndsItsEditing) {
    const NameEditCase& c = GetParam();
    forms::testing::Options o;
    o.RealDialogs = true;
    o.DiscFiles = {"ese13.txt"};
    forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
        const std::filesystem::path folder = u.Dir() / "esercizi";
        const std::string mine = "il mio programma\r\n";
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "prova.c", std::ios::binary) << mine;
        const QString folderPath = QString::fromStdString(folder.string());
        const QString filePath = QString::fromStdString((folder / "prova.c").string());

        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Image4);
        auto* viewer = u.Find<lessons::Esercizi>();
        ASSERT_NE(viewer, nullptr);
        u.Pick(viewer->pxxxx);
        u.Click(viewer->Label1);
        u.Do([&] {
            QFileDialog* d = OpenSaveDialog();
            auto* name = d ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name) return;
            QTest::keyClicks(name, "esercizi");
            QTest::keyClick(name, Qt::Key_Return);
        });
        // The list shows the folder and its file.
        auto fileShown = [&] {
            QAbstractItemView* list = ListOf(OpenSaveDialog());
            auto* model = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
            return model && list->rootIndex() == model->index(folderPath) &&
                   list->visualRect(model->index(filePath)).isValid();
        };
        ASSERT_TRUE(WaitUntil(u, fileShown)) << "the dialog did not list the folder";

        // The name typed over the one the list shows, ended with the key.
        const QString typed = c.rename ? "copia.c" : "nuova";
        bool named = false;
        auto typeName = [&] {
            QLineEdit* editor = NameEditor(OpenSaveDialog());
            if (!editor) return;
            named = true;
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, c.key);
        };
        if (c.rename) {
            // A click on the file, then a right-click on it. The first click
            // closes the completion list that the name box may still show
            // (the click is the list's then), as the user does when it
            // stands in the way.
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
                u.Do([&] {
                    QFileDialog* d = OpenSaveDialog();
                    QAbstractItemView* list = ListOf(d);
                    auto* model = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
                    if (!model) return;
                    QPoint at = list->viewport()->mapTo(d, list->visualRect(model->index(filePath)).center());
                    // The dialog waits in its menu until an item is picked:
                    // "Rename", with the keys, as soon as the menu shows; the
                    // new name is typed into the editor that then opens.
                    if (button == Qt::RightButton)
                        QTimer::singleShot(0, [&] {
                            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                            QAction* rename = nullptr;
                            for (QAction* a : menu ? menu->actions() : QList<QAction*>())
                                if (a->objectName() == "qt_rename_action") rename = a;
                            for (int i = 0; rename && i < 8 && menu->activeAction() != rename; ++i)
                                QTest::keyClick(menu, Qt::Key_Down);
                            if (!menu) return;
                            if (menu->activeAction() != rename) {
                                menu->close();
                                return;
                            }
                            QTest::keyClick(menu, Qt::Key_Return);
                            typeName();
                        });
                    // A press on the dialog makes it the active window first, as the window manager does.
                    if (QGuiApplication::focusWindow() != d->windowHandle()) {
                        d->windowHandle()->requestActivate();
                        QCoreApplication::processEvents();
                    }
                    QTest::mouseClick(d->windowHandle(), button, Qt::NoModifier, at);
                });
            }
        } else {
            u.Do([&] {
                QFileDialog* d = OpenSaveDialog();
                if (auto* button = d ? d->findChild<QToolButton*>("newFolderButton") : nullptr)
                    QTest::mouseClick(button, Qt::LeftButton);
                typeName();
            });
        }
        ASSERT_TRUE(named) << "no name to edit in the list";
        WaitUntil(u, [] { return !NameEditor(OpenSaveDialog()); });

        bool open = false, onFolder = false, editing = true;
        u.Do([&] {
            QFileDialog* d = OpenSaveDialog();
            open = d && d->isVisible();
            onFolder = d && QDir(d->directory()) == QDir(folderPath);
            editing = NameEditor(d) != nullptr;
        });
        EXPECT_TRUE(open) << "the dialog closed";
        EXPECT_TRUE(onFolder) << "the dialog left the folder";
        EXPECT_FALSE(editing) << "the name is still being edited";
        const std::filesystem::path kept = folder / (c.rename ? "copia.c" : "prova.c");
        auto bytes = [](const std::filesystem::path& p) {
            std::ifstream in(p, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        EXPECT_EQ(bytes(kept), mine) << kept << " was written over";
        if (c.rename) EXPECT_FALSE(std::filesystem::exists(folder / "prova.c")) << "not renamed";
        else EXPECT_TRUE(std::filesystem::is_directory(folder / "nuova")) << "the new folder is not named";
        EXPECT_TRUE(u.Messages().empty()) << "the export went on";

        // The dialog cancelled, the export says it failed, and has written nothing.
        u.Do([] {
            if (QFileDialog* d = OpenSaveDialog()) d->reject();
        });
        ASSERT_EQ(u.Messages().size(), 1u);
        EXPECT_EQ(u.Messages().back().Text, "Si è verificato un piccolo errore, per favore riprovare!!");
        EXPECT_EQ(bytes(kept), mine) << kept << " was written over";
        std::vector<std::string> entries;
        for (const auto& e : std::filesystem::directory_iterator(folder)) entries.push_back(e.path().filename());
        std::sort(entries.begin(), entries.end());
        const std::vector<std::string> left =
            c.rename ? std::vector<std::string>{"copia.c"} : std::vector<std::string>{"nuova", "prova.c"};
        EXPECT_EQ(entries, left);
    });
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveDialogNameEdit,
                         ::testing::Values(NameEditCase{"RenameThenReturn", true, Qt::Key_Return},
                                           NameEditCase{"RenameThenEnter", true, Qt::Key_Enter},
                                           NameEditCase{"NewFolderThenReturn", false, Qt::Key_Return},
                                           NameEditCase{"NewFolderThenEnter", false, Qt::Key_Enter}),
                         [](const ::testing::TestParamInfo<NameEditCase>& info) { return info.param.name; });

}  // namespace
