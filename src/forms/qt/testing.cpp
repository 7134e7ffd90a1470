#include "forms/testing.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QMimeData>
#include <QKeyEvent>
#include <QTest>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QImage>
#include <gtest/gtest.h>
#include <QWindow>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextCursor>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <xcb/xcb.h>

#include "forms/files.h"
#include "forms/hittest.h"
#include "forms/qt/qtutil.h"
#include "forms/qt/views.h"

#ifndef FORMS_DISC_DIR
#define FORMS_DISC_DIR "disc"
#endif

namespace forms::testing {

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Headless, but for the tests of what a window manager reads, which
        // run on an X server of their own.
        const char* platform = std::getenv("FORMS_TEST_PLATFORM");
        setenv("QT_QPA_PLATFORM", platform && *platform ? platform : "offscreen", 1);
        return qt::StartApplication(argc, argv);
    }();
    return *app;
}

// A window's widgets live as long as a modal wait runs on the window: the
// wait reads the window at each turn, and a window destroyed under it is a
// read of freed memory that a normal build lets pass unseen. Every window
// that comes on the screen is watched to its end.
class ModalWatch : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* v = dynamic_cast<qt::FormView*>(o);
        if (!v || !v->form || !watched_.insert(v).second) return false;
        // The window is still whole when its widgets go: it is freed after them.
        Form* f = v->form;
        connect(v, &QObject::destroyed, this, [this, v, f] {
            watched_.erase(v);
            if (Program::Running() && Program::Current().IsModal(*f))
                ADD_FAILURE() << "the window \"" << f->Caption << "\" was destroyed while its modal wait still ran";
        });
        return false;
    }

private:
    std::set<QObject*> watched_;
};

}  // namespace

struct User::Impl : Services {
    // Services of the program under test.
    double clock = 0;  // seconds since the first midnight; the time of day wraps
    Options options;
    std::filesystem::path dir;
    std::vector<Message> messages;
    std::string clipboard;
    bool clipboardCleared = false;
    std::deque<std::string> saveAnswers;
    std::vector<SaveRequest> saveRequests;

    double Now() override { return std::fmod(clock, 86400.0); }
    ScreenSize Screen() override {
        return {Twips(options.ScreenWidth * kTwipsPerPixel), Twips(options.ScreenHeight * kTwipsPerPixel)};
    }
    void MessageBox(const std::string& text, MessageIcon icon, const std::string& title) override {
        messages.push_back({text, icon, title});
        if (options.RealDialogs) qt::ShowMessageBox(text, icon, title);
    }
    const std::filesystem::path& CurrentDirectory() override { return dir; }
    void ClipboardClear() override {
        clipboard.clear();
        clipboardCleared = true;
    }
    void ClipboardSetText(const std::string& text) override { clipboard = text; }
    std::string ClipboardText() override { return clipboard; }
    std::vector<MediaCommand> media;
    void Media(const MMControl& device, const std::string& fileName, const std::string& command) override {
        auto found = FindDrivePath(fileName);
        media.push_back({&device, fileName, command, found ? found->string() : std::string()});
        if (options.RealMedia) options.RealMedia->Command(device, fileName, command);
    }
    void MediaRelease(const MMControl& device) override {
        if (options.RealMedia) options.RealMedia->Release(device);
    }
    std::vector<std::string> started;
    bool StartProgram(const std::filesystem::path& program) override {
        started.push_back(program.string());
        return options.ProgramsStart;
    }
    std::optional<qt::SettingsStore> realSettings;
    std::string Setting(const std::string& key, const std::string& fallback) override {
        if (realSettings) return realSettings->Value(key, fallback);
        auto it = options.Settings.find(key);
        return it == options.Settings.end() ? fallback : it->second;
    }
    std::string ShowSave(const SaveRequest& request) override {
        saveRequests.push_back(request);
        if (options.RealDialogs) return qt::ShowSaveDialog(request, dir);
        if (saveAnswers.empty()) return {};
        std::string a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }

    // The hand-over between the program's thread and the script's.
    std::mutex m;
    std::condition_variable cv;
    bool userTurn = false;
    bool ended = false;
    bool scriptDone = false;
    std::function<void()> action;
    double advance = 0;
    // A step that threw on the program's thread: it fails on the script's
    // thread, where the test's traces and assertions stand, and the script
    // stops there as at any failed assertion.
    std::exception_ptr failed;

    void Idle(std::optional<double> maxWait) override {
        std::unique_lock lk(m);
        for (;;) {
            if (advance > 0) {
                if (maxWait && *maxWait <= advance) {
                    // The pause's deadline comes first: the program goes on from there.
                    clock += *maxWait;
                    advance -= *maxWait;
                    return;
                }
                clock += advance;
                advance = 0;
                if (maxWait) return;
            }
            if (action) {
                auto a = std::move(action);
                action = nullptr;
                lk.unlock();
                try {
                    a();
                } catch (...) {
                    std::lock_guard relock(m);
                    failed = std::current_exception();
                }
                // Whatever the action changed is shown at the next turn.
                if (Program::Running()) Program::Current().Touch();
                return;
            }
            if (scriptDone) {
                lk.unlock();
                Program::Current().End();
                return;
            }
            userTurn = true;
            cv.notify_all();
            cv.wait(lk, [this] { return !userTurn; });
        }
    }

    // Script side.
    void WaitForTurn(std::unique_lock<std::mutex>& lk) {
        cv.wait(lk, [this] { return userTurn || ended; });
    }
    void Post(std::function<void()> a) {
        std::unique_lock lk(m);
        if (ended) return;
        action = std::move(a);
        userTurn = false;
        cv.notify_all();
        WaitForTurn(lk);
        if (failed) std::rethrow_exception(std::exchange(failed, nullptr));
    }
};

namespace {

qt::FormView* ViewFor(const Form& f) { return qt::ViewOf(&f); }

// Out of sight in the container: the user scrolls to it first.
void ScrollIntoSight(qt::FormView* v, QRect r) {
    if (v->visibleRegion().boundingRect().intersects(r)) return;
    for (QWidget* p = v->parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget()) {
            // As far into sight as the scroll bars go, as a user scrolls.
            QPoint at = v->mapTo(area->widget(), r.center());
            area->ensureVisible(at.x(), at.y(), area->viewport()->width() / 2, area->viewport()->height() / 2);
            QCoreApplication::processEvents();
            return;
        }
    }
}

// The window-local pixel of a point of a form's client area.
bool Locate(const Form& f, QPointF twips, QWindow*& window, QPoint& local) {
    qt::FormView* v = ViewFor(f);
    if (!v || !v->isVisible()) return false;
    QWidget* top = v->window();
    window = top->windowHandle();
    if (!window) return false;
    QPoint at(int(twips.x() / kTwipsPerPixel), int(twips.y() / kTwipsPerPixel));
    ScrollIntoSight(v, QRect(at, QSize(1, 1)));
    local = v->mapTo(top, at);
    return true;
}

bool LocateControl(const Control& c, QWindow*& window, QPoint& local) {
    qt::FormView* v = ViewFor(c.Owner());
    if (!v || !v->isVisible()) return false;
    QWidget* top = v->window();
    window = top->windowHandle();
    if (!window) return false;
    // The pointer goes where the user sees the control: the centre of its
    // part that is not scrolled out of the container's sight.
    QPoint centre = v->CentreOf(c);
    QRect shown = v->visibleRegion().boundingRect();
    if (shown.intersected(v->RectOf(c)).isEmpty()) {
        ScrollIntoSight(v, v->RectOf(c));
        shown = v->visibleRegion().boundingRect();
    }
    if (!shown.contains(centre)) {
        QRect part = v->RectOf(c).intersected(shown);
        if (!part.isEmpty()) centre = part.center();
    }
    local = v->mapTo(top, centre);
    return true;
}

Qt::Key QtKey(Key k) {
    switch (k) {
    case Key::Backspace: return Qt::Key_Backspace;
    case Key::Delete: return Qt::Key_Delete;
    case Key::Left: return Qt::Key_Left;
    case Key::Right: return Qt::Key_Right;
    case Key::Home: return Qt::Key_Home;
    case Key::End: return Qt::Key_End;
    case Key::Enter: return Qt::Key_Return;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Tab: return Qt::Key_Tab;
    }
    return Qt::Key_unknown;
}

// A press on a window that is not the active one makes it active first, as
// the window manager does.
void Activate(QWindow* w) {
    if (QGuiApplication::focusWindow() == w) return;
    w->requestActivate();
    QCoreApplication::processEvents();
}

// Where and when the last click's press came, on the screen.
QPoint lastPressAt;
int lastPressTime = 0;

// A click as the mouse gives it; the press may run code that closes the
// window, and then nothing more goes to it.
void ClickAt(QWindow* w, QPoint p) {
    QPointer<QWindow> window(w);
    QTest::mouseMove(w, p);
    if (!window) return;
    Activate(w);
    if (!window) return;
    lastPressAt = w->mapToGlobal(p);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    lastPressTime = QTest::lastMouseTimestamp;
    if (!window) return;
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

// Keys go where a keyboard's go: to the active window, which hands them to
// its focus widget (or an open menu).
void KeyToFocus(Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
    QWindow* w = QGuiApplication::focusWindow();
    if (QWidget* popup = QApplication::activePopupWidget()) w = popup->windowHandle();
    if (!w) return;
    QPointer<QWindow> window(w);
    QTest::sendKeyEvent(QTest::Press, w, key, text, mods);
    if (window) QTest::sendKeyEvent(QTest::Release, w, key, text, mods);
}

QString TextOf(Key k) {
    switch (k) {
    case Key::Backspace: return QStringLiteral("\b");
    case Key::Enter: return QStringLiteral("\r");
    case Key::Escape: return QString(QChar(27));
    case Key::Tab: return QStringLiteral("\t");
    default: return {};
    }
}

// What the screen shows of a window now: the surface it was last painted
// on, not a fresh rendering of it, in the window's pixels; `shown` is the
// part in sight (a page may be scrolled partly out of the container's view).
QImage OnScreen(const Form& f, QRegion& shown) {
    qt::FormView* v = ViewFor(f);
    if (!v || !v->isVisible()) return {};
    QWidget* top = v->window();
    QPoint origin = v->mapTo(top, QPoint(0, 0));
    shown = v->visibleRegion();
    QImage shot = QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage();
    return shot.copy(QRect(origin, v->size())).convertToFormat(QImage::Format_RGB32);
}

// A pointer step at a window that is not on the screen is one the user
// cannot take: the test fails at that step, not at some later check.
void ExpectReached(const User& u, bool reached, const char* what) {
    EXPECT_TRUE(reached || u.Ended()) << "the user cannot point at " << what << ": its window is not on the screen";
}

}  // namespace

void User::Move(const Control& c) {
    bool reached = false;
    impl_.Post([&] {
        QWindow* w;
        QPoint p;
        if ((reached = LocateControl(c, w, p))) QTest::mouseMove(w, p);
    });
    ExpectReached(*this, reached, "a control");
}

void User::Move(const Form& f, Twips x, Twips y) {
    bool reached = false;
    impl_.Post([&] {
        QWindow* w;
        QPoint p;
        if ((reached = Locate(f, {x, y}, w, p))) QTest::mouseMove(w, p);
    });
    ExpectReached(*this, reached, "a window");
}

void User::Click(const Control& c) {
    bool reached = false;
    impl_.Post([&] {
        QWindow* w;
        QPoint p;
        if ((reached = LocateControl(c, w, p))) ClickAt(w, p);
    });
    ExpectReached(*this, reached, "a control");
}

void User::Click(const Form& f, Twips x, Twips y) {
    bool reached = false;
    impl_.Post([&] {
        QWindow* w;
        QPoint p;
        if ((reached = Locate(f, {x, y}, w, p))) ClickAt(w, p);
    });
    ExpectReached(*this, reached, "a window");
}

void User::DoubleClick(const Control& c) {
    // The program takes the first click before the second press comes, as
    // it does with a user's hand; the platform still makes that press a
    // double click, within its interval and on the same spot.
    QPointer<QWindow> window;
    QPoint p;
    int first = 0;
    bool reached = false;
    impl_.Post([&] {
        QWindow* w;
        if (!(reached = LocateControl(c, w, p))) return;
        window = w;
        QTest::mouseMove(w, p);
        if (window) Activate(w);
        if (!window) return;
        first = ++QTest::lastMouseTimestamp;
        qt_handleMouseEvent(w, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, first);
        if (window)
            qt_handleMouseEvent(w, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                                Qt::NoModifier, first);
    });
    impl_.Post([&] {
        if (!window) return;
        QWindow* w = window;
        qt_handleMouseEvent(w, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, first + 1);
        if (window)
            qt_handleMouseEvent(w, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                                Qt::NoModifier, first + 1);
        // No later press pairs with these.
        QTest::lastMouseTimestamp = first + 1 + QTest::mouseDoubleClickInterval;
    });
    ExpectReached(*this, reached, "a control");
}

void User::ClickAgainQuickly(const Control& c) {
    bool reached = false, there = false;
    impl_.Post([&] {
        QWindow* w;
        QPoint centre;
        if (!(reached = LocateControl(c, w, centre))) return;
        qt::FormView* v = ViewFor(c.Owner());
        QRect onScreen(v->mapToGlobal(v->RectOf(c).topLeft()), v->RectOf(c).size());
        if (!(there = onScreen.contains(lastPressAt))) return;
        QPointer<QWindow> window(w);
        QPoint p = w->mapFromGlobal(lastPressAt);
        Activate(w);
        if (!window) return;
        int at = lastPressTime + 1;
        qt_handleMouseEvent(w, p, lastPressAt, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, at);
        if (window)
            qt_handleMouseEvent(w, p, lastPressAt, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                                Qt::NoModifier, at);
        lastPressTime = at;
        // No later press pairs with these.
        QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, at) + QTest::mouseDoubleClickInterval;
    });
    ExpectReached(*this, reached, "a control");
    EXPECT_TRUE(there || !reached) << "the control is not under the pointer where the last click pressed";
}

void User::ClickAtOnce(const std::vector<const Control*>& controls) {
    bool reached = true;
    impl_.Post([&] {
        for (const Control* c : controls) {
            QWindow* w;
            QPoint p;
            if (LocateControl(*c, w, p)) ClickAt(w, p);
            else reached = false;
        }
    });
    ExpectReached(*this, reached, "every control");
}

void User::Type(const std::string& text) {
    // One key at a time, each its own turn, as a user types; the key carries
    // its character as a keyboard would, whatever the character is.
    // A character beyond U+FFFF comes whole in one key, as an input method
    // delivers it.
    QString q = QString::fromStdString(text);
    for (qsizetype i = 0; i < q.size(); ++i) {
        QChar ch = q[i];
        QString typed(ch);
        if (ch.isHighSurrogate() && i + 1 < q.size() && q[i + 1].isLowSurrogate()) typed += q[++i];
        impl_.Post([ch, typed] {
            int key = ch.unicode() < 0x80 && ch.isLetterOrNumber() ? ch.toUpper().unicode()
                      : ch == ' ' ? int(Qt::Key_Space) : int(Qt::Key_unknown);
            if (ch.unicode() < 0x80 && !ch.isLetterOrNumber() && ch != ' ') key = ch.unicode();
            KeyToFocus(Qt::Key(key), typed, Qt::NoModifier);
        });
    }
}

void User::Type(const Control& box, const std::string& text) {
    ASSERT_TRUE(HasFocus(box)) << "the keys would not reach this box: it has no keyboard focus";
    Type(text);
}

void User::Press(Key key) {
    impl_.Post([key] { KeyToFocus(QtKey(key), TextOf(key), Qt::NoModifier); });
}

void User::Press(const TextBox& box, Key key) {
    ASSERT_TRUE(HasFocus(box)) << "the key would not reach this box: it has no keyboard focus";
    Press(key);
}

void User::Alt(char letter) {
    impl_.Post([letter] {
        KeyToFocus(Qt::Key(Qt::Key_A + (std::toupper(letter) - 'A')), QString(QChar(std::tolower(letter))),
                   Qt::AltModifier);
    });
}

bool User::HasFocus(const Control& c) {
    bool has = false;
    impl_.Post([&] {
        qt::FormView* v = ViewFor(c.Owner());
        QWidget* w = v ? v->WidgetOf(&c) : nullptr;
        QWidget* focus = QApplication::focusWidget();
        has = w && focus && (focus == w || w->isAncestorOf(focus));
    });
    return has;
}

bool User::HasFocus(const Form& f) {
    bool has = false;
    impl_.Post([&] {
        qt::FormView* v = ViewFor(f);
        QWidget* focus = QApplication::focusWidget();
        has = v && focus && (focus == v || v->isAncestorOf(focus));
    });
    return has;
}

namespace {

std::string Intern(xcb_connection_t* c, xcb_atom_t atom) {
    xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    std::string name = r ? std::string(xcb_get_atom_name_name(r), xcb_get_atom_name_name_length(r)) : "";
    std::free(r);
    return name;
}

xcb_atom_t Intern(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::strlen(name), name), nullptr);
    xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// A property's bytes, or nothing when the window does not have it. The
// reply counts its value in bytes, whatever the property's format.
std::optional<std::string> Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    std::optional<std::string> bytes;
    if (r && r->type != XCB_ATOM_NONE)
        bytes.emplace(static_cast<const char*>(xcb_get_property_value(r)),
                      std::size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return bytes;
}

std::vector<std::string> AtomNames(xcb_connection_t* c, xcb_window_t w, const char* property) {
    std::vector<std::string> names;
    auto bytes = Property(c, w, Intern(c, property));
    for (std::size_t i = 0; bytes && i + 4 <= bytes->size(); i += 4) {
        xcb_atom_t atom;
        std::memcpy(&atom, bytes->data() + i, 4);
        names.push_back(Intern(c, atom));
    }
    return names;
}

}  // namespace

std::optional<WindowHints> User::Hints(const Form& f) {
    std::optional<WindowHints> hints;
    bool x11 = true;
    impl_.Post([&] {
        auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        x11 = x && QGuiApplication::platformName() == QLatin1String("xcb");
        QWidget* top = qt::WindowOf(&f);
        if (!x11 || !top || !top->isVisible()) return;
        xcb_connection_t* c = x->connection();
        auto w = xcb_window_t(top->winId());
        WindowHints h;
        auto types = AtomNames(c, w, "_NET_WM_WINDOW_TYPE");
        if (!types.empty()) {
            const std::string& t = types.front();
            h.Type = t == "_NET_WM_WINDOW_TYPE_NORMAL"    ? WindowType::Normal
                     : t == "_NET_WM_WINDOW_TYPE_DIALOG"  ? WindowType::Dialog
                     : t == "_NET_WM_WINDOW_TYPE_UTILITY" ? WindowType::Utility
                                                          : WindowType::Other;
        }
        for (const std::string& s : AtomNames(c, w, "_NET_WM_STATE")) {
            if (s == "_NET_WM_STATE_SKIP_TASKBAR") h.OnTaskbar = false;
            if (s == "_NET_WM_STATE_MODAL") h.Modal = true;
        }
        h.Window = w;
        if (auto parent = Property(c, w, XCB_ATOM_WM_TRANSIENT_FOR); parent && parent->size() == 4) {
            xcb_window_t id;
            std::memcpy(&id, parent->data(), 4);
            for (Form* g : Program::Current().LoadedForms()) {
                QWidget* other = g->Kind() == FormKind::Page ? nullptr : qt::WindowOf(g);
                if (other && other->internalWinId() == id) h.TransientFor = g;
            }
        }
        if (auto motif = Property(c, w, Intern(c, "_MOTIF_WM_HINTS")); motif && motif->size() >= 12) {
            std::uint32_t v[3];
            std::memcpy(v, motif->data(), 12);
            // A set "all" bit turns the rest of its field into the ones left out.
            auto has = [](std::uint32_t field, std::uint32_t bit) { return (field & 1) ? !(field & bit) : bool(field & bit); };
            if (v[0] & 2) {
                h.Decorations = true;
                h.SystemMenu = has(v[2], 16);
                h.MinimizeButton = has(v[2], 32);
                h.MaximizeButton = has(v[2], 64);
            }
            if (v[0] & 1) h.Closable = has(v[1], 32);
        }
        h.Name = Property(c, w, Intern(c, "_NET_WM_NAME")).value_or("");
        h.IcccmName = Property(c, w, XCB_ATOM_WM_NAME).value_or("");
        hints = h;
    });
    EXPECT_TRUE(x11) << "what a window manager reads needs the program on an X server (FORMS_TEST_PLATFORM=xcb)";
    return hints;
}

bool User::ScreenShowsModel(const Form& f) {
    bool same = false;
    impl_.Post([&] {
        QRegion shown;
        QImage screen = OnScreen(f, shown);
        qt::FormView* v = ViewFor(f);
        if (screen.isNull() || !v) return;
        QImage model = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (model.size() != screen.size()) return;
        // Text boxes blink their caret: only what the window paints itself counts.
        QRegion ignore;
        for (const Control* c : f.Controls())
            if (QWidget* w = v->WidgetOf(c); w && w->isVisible()) ignore += w->geometry();
        same = true;
        for (int y = 0; y < screen.height() && same; ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) != model.pixel(x, y) && shown.contains(QPoint(x, y)) &&
                    !ignore.contains(QPoint(x, y))) {
                    same = false;
                    break;
                }
    });
    return same;
}

int User::ScreenPixels(const Control& c, Color color) {
    int count = 0;
    impl_.Post([&] {
        QRegion shown;
        QImage screen = OnScreen(c.Owner(), shown);
        qt::FormView* v = ViewFor(c.Owner());
        if (screen.isNull() || !v) return;
        RectT b = BoundsInForm(c);
        QRect r = QRect(int(b.Left / kTwipsPerPixel), int(b.Top / kTwipsPerPixel), int(b.Width / kTwipsPerPixel),
                        int(b.Height / kTwipsPerPixel)).intersected(screen.rect());
        QRgb want = qt::ToQColor(color).rgb();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (screen.pixel(x, y) == want && shown.contains(QPoint(x, y))) ++count;
    });
    return count;
}

void User::Close(const Form& f) {
    impl_.Post([&f] {
        QWidget* w = qt::WindowOf(&f);
        if (!w) return;
        QCloseEvent e;
        QApplication::sendEvent(w, &e);
    });
}

void User::Pick(const Menu& item) {
    impl_.Post([&item] {
        if (QAction* a = qt::ActionOf(&item); a && a->isVisible() && a->isEnabled()) a->trigger();
    });
}

void User::Select(const TextBox& box, int start, int length) {
    impl_.Post([&box, start, length] {
        qt::FormView* v = ViewFor(box.Owner());
        QWidget* w = v ? v->WidgetOf(&box) : nullptr;
        if (auto* le = qobject_cast<QLineEdit*>(w)) le->setSelection(start, length);
        if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            QTextCursor c = pe->textCursor();
            c.setPosition(start);
            c.setPosition(start + length, QTextCursor::KeepAnchor);
            pe->setTextCursor(c);
        }
    });
}

void User::Paste(const std::string& text) {
    impl_.Post([text] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        KeyToFocus(Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    });
}

void User::PasteFromMenu(const Control& box, const std::string& text) {
    bool reached = false;
    QPointer<QWindow> window;
    impl_.Post([&] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        qt::FormView* v = ViewFor(box.Owner());
        QWidget* w = v ? v->WidgetOf(&box) : nullptr;
        if (!(reached = w && w->isVisible())) return;
        QWidget* top = w->window();
        window = top->windowHandle();
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, w->mapTo(top, w->rect().center()));
    });
    impl_.Post([&] {
        // The menu's words are the desktop's language; its Paste is the item
        // that names the paste key.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QString key = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* a : menu ? menu->actions() : QList<QAction*>{})
            if (a->text().endsWith(key)) paste = a;
        EXPECT_TRUE(paste && paste->isEnabled()) << "the box's right-click menu has no Paste to pick";
        if (paste && paste->isEnabled())
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
        else if (menu)
            menu->close();
        // The window beneath has the keyboard again once the menu is gone,
        // as on a desktop (the headless platform leaves it to the caller).
        if (window && !QGuiApplication::focusWindow()) Activate(window);
    });
    ExpectReached(*this, reached, "a box");
}

void User::Drop(const Control& box, const std::string& text) {
    bool reached = false;
    impl_.Post([&] {
        qt::FormView* v = ViewFor(box.Owner());
        QWidget* w = v ? v->WidgetOf(&box) : nullptr;
        if (!(reached = w && w->isVisible())) return;
        // A scrolled box takes drops on the area that shows its text.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
        QMimeData data;
        data.setText(QString::fromStdString(text));
        const QPointF at = w->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        if (!move.isAccepted()) return;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
    });
    ExpectReached(*this, reached, "a box");
}

bool User::InMenuBar(const Menu& item) {
    bool shown = false;
    impl_.Post([&] {
        QAction* a = qt::ActionOf(&item);
        if (!a || !a->isVisible()) return;
        QWidget* bar = qt::WindowOf(&item.Owner()) ? static_cast<QMainWindow*>(qt::WindowOf(&item.Owner()))->menuWidget() : nullptr;
        shown = bar && bar->isVisible();
    });
    return shown;
}

const Menu* User::OpenMenu() {
    const Menu* open = nullptr;
    impl_.Post([&] {
        for (Form* f : Program::Current().LoadedForms()) {
            auto* mw = qobject_cast<QMainWindow*>(qt::WindowOf(f));
            auto* bar = mw ? qobject_cast<QMenuBar*>(mw->menuWidget()) : nullptr;
            if (!bar || !bar->activeAction()) continue;
            for (Form* g : Program::Current().LoadedForms())
                for (const Menu* m : g->Menus())
                    if (qt::ActionOf(m) == bar->activeAction()) open = m;
        }
    });
    return open;
}

void User::Wait(double seconds) {
    std::unique_lock lk(impl_.m);
    if (impl_.ended || seconds <= 0) return;
    impl_.advance = seconds;
    impl_.userTurn = false;
    impl_.cv.notify_all();
    impl_.WaitForTurn(lk);
}

void User::Do(const std::function<void()>& code) { impl_.Post(code); }

double User::Now() const { return std::fmod(impl_.clock, 86400.0); }
bool User::Ended() const { return impl_.ended || !Program::Running() || Program::Current().Ending(); }
Form* User::Active() const { return Ended() ? nullptr : Program::Current().Active(); }
const std::filesystem::path& User::Dir() const { return impl_.dir; }
const std::vector<Message>& User::Messages() const { return impl_.messages; }
std::string User::Clipboard() const { return impl_.clipboard; }
bool User::ClipboardCleared() const { return impl_.clipboardCleared; }
void User::AnswerSave(const std::string& name) { impl_.saveAnswers.push_back(name); }
const std::vector<SaveRequest>& User::SaveRequests() const { return impl_.saveRequests; }
const std::vector<MediaCommand>& User::Media() const { return impl_.media; }
const std::vector<std::string>& User::Started() const { return impl_.started; }

void Run(const Definition& def, const Options& options, const std::function<void(User&)>& script) {
    App();
    User::Impl impl;
    impl.options = options;
    impl.clock = options.StartTime;
    if (options.RealSettings) impl.realSettings.emplace(def.Title);
    char tmpl[] = "/tmp/forms-test-XXXXXX";
    impl.dir = ::mkdtemp(tmpl);
    for (const auto& [name, bytes] : options.Files) {
        std::error_code ec;
        std::filesystem::create_directories((impl.dir / name).parent_path(), ec);
        std::ofstream(impl.dir / name, std::ios::binary) << bytes;
    }
    for (const auto& name : options.DiscFiles) {
        std::error_code ec;
        std::filesystem::copy_file(std::filesystem::path(FORMS_DISC_DIR) / name, impl.dir / name, ec);
    }
    User user(impl);
    ModalWatch watch;
    App().installEventFilter(&watch);
    {
        Program program(def, impl);
        std::thread scriptThread([&] {
            {
                std::unique_lock lk(impl.m);
                impl.WaitForTurn(lk);
            }
            // A step that cannot go on (a window that never opened, code run
            // on the program's thread that threw) fails the test and ends
            // the session like any other end of the script.
            try {
                script(user);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the session stopped at a step that threw: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "the session stopped at a step that threw";
            }
            std::unique_lock lk(impl.m);
            impl.scriptDone = true;
            impl.userTurn = false;
            impl.cv.notify_all();
        });
        program.Run();
        {
            std::unique_lock lk(impl.m);
            impl.ended = true;
            impl.cv.notify_all();
        }
        scriptThread.join();
    }
    std::error_code ec;
    std::filesystem::remove_all(impl.dir, ec);
}

}  // namespace forms::testing
