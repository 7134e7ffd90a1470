// What the user sees and what the keyboard reaches, read off the screen the
// windows were painted on (not off their models): timed displays painted
// during their pauses with no input, pictures whole inside their borders,
// the keyboard with a window as soon as it shows, selections that stay the
// user's, the program's own activation between its windows, the container's
// scroll bars, where a page comes into view and the container's size under a
// menu bar, and the end of a program whose container goes.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QWheelEvent>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "album/galleries.h"
#include "album/gate.h"
#include "album/hub.h"
#include "album/roster.h"
#include "arrays/animations.h"
#include "arrays/arrays_chapter.h"
#include "arrays/quiz.h"
#include "arrays/sorting.h"
#include "bitmaps.h"
#include "editions/earlier/program.h"
#include "editions/preview/lessons.h"
#include "editions/preview/program.h"
#include "editions/preview/starter.h"
#include "editions/runtime4/album.h"
#include "editions/runtime4/anim_sorts.h"
#include "editions/runtime4/arrays.h"
#include "editions/runtime4/lessons.h"
#include "editions/runtime4/program.h"
#include "editions/runtime4/starter.h"
#include "forms/qt/qtutil.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "lessons/algoritmi.h"
#include "lessons/c6.h"
#include "lessons/c_chapter.h"
#include "lessons/cicli.h"
#include "lessons/converter.h"
#include "lessons/esercizi.h"
#include "lessons/number_pages.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Key;
using forms::testing::Options;
using forms::testing::User;
namespace r4 = runtime4;

template <class T>
T& Must(T* p, const char* what) {
    if (!p) throw std::runtime_error(std::string(what) + " is not open");
    return *p;
}

void RunDorvane(const std::function<void(User&)>& script, Options o = {}) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

void RunQuadrivels(const std::function<void(User&)>& script) {
    Options o;
    for (int i = 1; i <= 12; ++i) o.DiscFiles.push_back("fut" + std::to_string(i) + ".bmp");
    forms::testing::Run(r4::QuadrivelsProgram(), o, script);
}

// The size of the container's window on the screen, and whether its client
// area shows a scroll bar.
QSize WindowSize(User& u) {
    QSize s;
    u.Do([&] { s = forms::qt::WindowOf(Program::Current().ContainerForm())->size(); });
    return s;
}

// Where a page's top-left corner stands in the container's client area, in pixels.
QPoint PageOrigin(User& u, const Form& page) {
    QPoint at(-1, -1);
    u.Do([&] {
        auto* area = forms::qt::WindowOf(Program::Current().ContainerForm())->findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        if (auto* v = forms::qt::ViewOf(&page); v && area) at = v->mapTo(area->viewport(), QPoint(0, 0));
    });
    return at;
}

// The user drags each scroll bar of the container that is shown as far as
// it goes, with the mouse on its handle; where the page stands right after
// the drag, before the program takes its turn.
QPoint DragScrollBarsToTheirEnds(User& u, const Form& page) {
    QPoint at(-1, -1);
    u.Do([&] {
        QWidget* top = forms::qt::WindowOf(Program::Current().ContainerForm());
        auto* area = top->findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            if (!bar->isVisible()) continue;
            QStyleOptionSlider o;
            o.initFrom(bar);
            o.orientation = bar->orientation();
            o.minimum = bar->minimum();
            o.maximum = bar->maximum();
            o.sliderPosition = o.sliderValue = bar->value();
            o.singleStep = bar->singleStep();
            o.pageStep = bar->pageStep();
            o.subControls = QStyle::SC_All;
            QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
            QPoint from = bar->mapTo(top, handle.center());
            QPoint to = bar->mapTo(top, bar->orientation() == Qt::Horizontal
                                            ? QPoint(bar->width() - 1, handle.center().y())
                                            : QPoint(handle.center().x(), bar->height() - 1));
            QWindow* w = top->windowHandle();
            QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(w, to);
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
        }
        at = forms::qt::ViewOf(&page)->mapTo(area->viewport(), QPoint(0, 0));
    });
    return at;
}

bool ScrollBarShown(User& u) {
    bool shown = false;
    u.Do([&] {
        auto* area = forms::qt::WindowOf(Program::Current().ContainerForm())->findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        shown = area && (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible());
    });
    return shown;
}

// --- timed displays, painted during their pauses, the pointer at rest ---

TEST(Screen, EachStepOfADemonstrationIsPaintedWhileItPauses) {
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Label3);
        u.Click(u.Find<arrays::arrays>()->Label4);
        u.Click(u.Find<arrays::Bubble>()->Label2);
        arrays::bubblas& demo = Must(u.Find<arrays::bubblas>(), "the demonstration");
        // From here on nothing moves: no key, no pointer, only time.
        std::string before = demo.Spiega.Caption;
        bool changed = false;
        for (int second = 1; second <= 20; ++second) {
            u.Wait(1);
            SCOPED_TRACE("second " + std::to_string(second));
            ASSERT_TRUE(u.ScreenShowsModel(demo));
            changed = changed || demo.Spiega.Caption != before;
        }
        EXPECT_TRUE(changed) << "the demonstration never moved on";
    });
}

TEST(Screen, TheExportWarningIsPaintedForItsWholePause) {
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Image4);
        lessons::Esercizi& e = Must(u.Find<lessons::Esercizi>(), "the exercise viewer");
        EXPECT_EQ(u.ScreenPixels(e.ax, e.ax.ForeColor), 0);
        u.Click(e.avver);
        u.Wait(1);
        EXPECT_TRUE(u.ScreenShowsModel(e));
        EXPECT_GT(u.ScreenPixels(e.ax, e.ax.ForeColor), 0);
        u.Wait(7);
        EXPECT_TRUE(u.ScreenShowsModel(e));
        EXPECT_GT(u.ScreenPixels(e.ax, e.ax.ForeColor), 0);
        u.Wait(2);
        EXPECT_FALSE(e.ax.Visible);
        EXPECT_TRUE(u.ScreenShowsModel(e));
        EXPECT_EQ(u.ScreenPixels(e.ax, e.ax.ForeColor), 0);
    });
}

TEST(Screen, AQuizExplanationIsPaintedWhileThePointerRestsOnItsResult) {
    forms::testing::Run(earlier::QuadrivelProgram(), {}, [](User& u) {
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Label3);
        u.Click(u.Find<arrays::arrays>()->Label1);
        u.Click(u.Find<arrays::Vettori>()->Label6);
        arrays::Esercizi_Vett& q = Must(u.Find<arrays::Esercizi_Vett>(), "the quiz");
        OptionButton* vero[] = {&q.op1, &q.op3, &q.op5, &q.op7};
        for (OptionButton* o : vero) {
            u.Click(*o);
            u.Wait(2);
        }
        u.Click(q.ris4);
        u.Wait(1);
        ASSERT_FALSE(q.spiega.Caption.empty());
        EXPECT_TRUE(u.ScreenShowsModel(q));
        EXPECT_GT(u.ScreenPixels(q.spiega, q.spiega.ForeColor), 0);
        u.Wait(6);
        EXPECT_EQ(q.spiega.Caption, "");
        EXPECT_TRUE(u.ScreenShowsModel(q));
        EXPECT_EQ(u.ScreenPixels(q.spiega, q.spiega.ForeColor), 0);
    });
}

// --- pictures in bordered boxes ---

TEST(Screen, ABorderedBoxShowsEveryPixelOfItsPictureWithTheBorderAroundIt) {
    struct Box {
        const char* what;
        const char* file;
        std::function<const Image&(User&)> open;
    };
    const Box boxes[] = {
        {"the do-while flowchart of the loops window", "while2.bmp", [](User& u) -> const Image& {
             u.Click(u.Find<shell::Starter>()->Label1);
             u.Click(u.Find<lessons::Programma>()->Label2);
             u.Click(u.Find<lessons::Algoritmi>()->Label5);
             lessons::Cicli& c = Must(u.Find<lessons::Cicli>(), "the loops window");
             u.Click(c.Label3);
             u.Click(c.Image1);
             return c.imax;
         }},
        {"the while example of the C loops page", "c6_1.bmp", [](User& u) -> const Image& {
             u.Click(u.Find<shell::Starter>()->Label1);
             u.Click(u.Find<lessons::Programma>()->Label5);
             u.Click(u.Find<lessons::C1>()->Label7);
             lessons::C6& c = Must(u.Find<lessons::C6>(), "the C loops page");
             u.Click(c.i1);
             return c.postima;
         }},
        {"the first part of the insertion sort", "inserz1.bmp", [](User& u) -> const Image& {
             u.Click(u.Find<shell::Starter>()->Label1);
             u.Click(u.Find<lessons::Programma>()->Label3);
             u.Click(u.Find<arrays::arrays>()->Label7);
             arrays::Inserzione& w = Must(u.Find<arrays::Inserzione>(), "the insertion lesson");
             u.Click(w.Label1);
             return w.imas;
         }},
    };
    const int w = 60, h = 40;
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.what);
        Options o;
        o.Files[b.file] = bitmaps::Solid(w, h, Magenta);
        RunDorvane([&](User& u) {
            const Image& box = b.open(u);
            ASSERT_TRUE(box.Visible);
            ASSERT_TRUE(box.Border);
            EXPECT_EQ(u.ScreenPixels(box, Magenta), w * h);
            EXPECT_EQ(u.ScreenPixels(box, Black), 2 * (w + 2) + 2 * h);
        }, o);
    }
}

// A stretched picture in a box that stands between whole pixels: the picture
// fills the border's inside up to the border on every side, as it looks
// drawn alone at that size (no seam of the page, no row blended with it).
TEST(Screen, AStretchedBorderedPictureMeetsItsBorderOnEverySideWhereverItStands) {
    struct Box {
        const char* what;
        std::function<const Image&(User&)> open;
    };
    const Box boxes[] = {
        {"the photograph of the fair of multimedia", [](User& u) -> const Image& {
             u.Click(u.Find<shell::Starter>()->Label2);
             u.Click(u.Find<album::Disavventure>()->Label1);
             return Must(u.Find<album::Artech1>(), "the fair page").Image1;
         }},
        {"the photograph of the dolphins", [](User& u) -> const Image& {
             u.Click(u.Find<shell::Starter>()->Label2);
             u.Click(u.Find<album::Disavventure>()->Label1);
             u.Click(Must(u.Find<album::Artech1>(), "the fair page").Label4);
             return Must(u.Find<album::Dolphin>(), "the dolphins").Image1;
         }},
        {"the chart of the vectors", [](User& u) -> const Image& {
             u.Click(u.Find<shell::Starter>()->Label1);
             u.Click(u.Find<lessons::Programma>()->Label3);
             u.Click(u.Find<arrays::arrays>()->Label1);
             u.Click(u.Find<arrays::Vettori>()->Label5);
             return Must(u.Find<arrays::Stamp_Vett>(), "the vectors' chart").Image1;
         }},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.what);
        RunDorvane([&](User& u) {
            const Image& box = b.open(u);
            ASSERT_TRUE(box.Visible && box.Border && box.Stretch);
            ASSERT_TRUE(int(box.Left) % 15 || int(box.Top) % 15) << "the box stands on whole pixels";
            u.Do([&] {
                // The page's flowchart lines that run up to the box step aside.
                const Form& page = box.Owner();
                for (Control* c : page.Controls())
                    if (c->Kind() == ControlKind::Line) c->Visible = false;
                const QRect place = forms::qt::ViewOf(&page)->RectOf(box);
                const QImage shot =
                    forms::qt::ViewOf(&page)->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
                // The border: the black that stands round everything else.
                auto black = [&shot](int x, int y) { return shot.pixel(x, y) == qRgb(0, 0, 0); };
                QRect border;
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x)
                        if (black(x, y)) border |= QRect(x, y, 1, 1);
                ASSERT_GT(border.width(), 2);
                ASSERT_GT(border.height(), 2);
                int gaps = 0;
                for (int x = border.left(); x <= border.right(); ++x)
                    gaps += !black(x, border.top()) + !black(x, border.bottom());
                for (int y = border.top(); y <= border.bottom(); ++y)
                    gaps += !black(border.left(), y) + !black(border.right(), y);
                EXPECT_EQ(gaps, 0) << "the border is broken";
                const QRect inside = border.adjusted(1, 1, -1, -1);
                QImage alone(inside.size(), QImage::Format_RGB32);
                alone.fill(forms::qt::ToQColor(page.BackColor));
                {
                    QPainter p(&alone);
                    p.setRenderHint(QPainter::Antialiasing, false);
                    forms::qt::DrawPicture(p, box.Picture, QRectF(QPointF(0, 0), QSizeF(inside.size())), true);
                }
                // Rows and columns of the inside that are not the picture's.
                std::set<std::string> off;
                for (int y = 0; y < inside.height(); ++y)
                    for (int x = 0; x < inside.width(); ++x) {
                        QColor a = shot.pixelColor(inside.left() + x, inside.top() + y), w = alone.pixelColor(x, y);
                        int apart = std::abs(a.red() - w.red()) + std::abs(a.green() - w.green()) +
                                    std::abs(a.blue() - w.blue());
                        if (apart <= 12) continue;
                        const std::string seen = " shows " + a.name().toStdString() + " for " + w.name().toStdString();
                        if (y == 0 || y == inside.height() - 1) off.insert("row " + std::to_string(y) + seen);
                        else if (x == 0 || x == inside.width() - 1) off.insert("column " + std::to_string(x) + seen);
                        else off.insert("within");
                    }
                EXPECT_TRUE(off.empty()) << *off.begin() << " (" << off.size() << " kinds of difference)";
            });
        });
    }
}

TEST(Screen, TheMergeLessonShowsOneDrawingOfItsFirstPartBeforeAndAfterTheSecond) {
    Options o;
    o.DiscFiles = {"fus1.bmp", "fus2.bmp"};
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Label3);
        u.Click(u.Find<arrays::arrays>()->Label8);
        arrays::Fusione& w = Must(u.Find<arrays::Fusione>(), "the merge lesson");
        // The chart's box as the window shows it.
        auto shot = [&] {
            QImage img;
            u.Do([&] {
                QRect box = forms::qt::ViewOf(&w)->RectOf(w.imax);
                img = forms::qt::ViewOf(&w)->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
            });
            return img;
        };
        const QImage stored = shot();
        u.Click(w.l2);
        u.Click(w.l1);
        ASSERT_EQ(w.imax.Picture.Source, "fus1.bmp");
        const QImage fromDisc = shot();
        ASSERT_EQ(stored.size(), fromDisc.size());
        // The same chart, lettering and all: only the odd edge pixel of the
        // disc's 256-colour copy differs, never the strokes of a letter.
        int differ = 0;
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x) {
                QColor a = stored.pixelColor(x, y), b = fromDisc.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 96)
                    ++differ;
            }
        EXPECT_LT(differ, 100);
    }, o);
}

// A new photograph under the photograph view is all that changes on the
// roster: the card's lines are boxes of their own, its biography is hidden.
TEST(Screen, APhotographChosenInThePhotographViewIsPainted) {
    Options o;
    o.DiscFiles = {"sorvetti.bmp", "golpa.bmp"};
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label2);
        u.Click(u.Find<album::Disavventure>()->Label3);
        album::alunni& r = Must(u.Find<album::alunni>(), "the roster");
        u.Click(r.Label1);
        u.Click(r.Image1);
        ASSERT_TRUE(r.spaic.Visible);
        EXPECT_TRUE(u.ScreenShowsModel(r));
        u.Move(r.Label2);  // the names light as the pointer comes
        u.Click(r.Label2);
        EXPECT_EQ(r.spaic.Picture.Source, "golpa.bmp");
        EXPECT_TRUE(u.ScreenShowsModel(r));
    }, o);
}

// The pages of the version-4 build take the desktop's button face, which is
// the standard scheme's light grey that their white highlights were chosen for.
TEST(Screen, TheVersion4BuildsButtonFaceIsTheStandardLightGrey) {
    struct Place {
        const char* what;
        std::function<const Label&(User&)> open;
    };
    const Place places[] = {
        {"the main menu's credits link", [](User& u) -> const Label& { return u.Find<r4::Starter>()->Label7; }},
        {"the exercises window's back link", [](User& u) -> const Label& {
             u.Click(u.Find<r4::Starter>()->Label2);
             u.Click(u.Find<r4::Disavventure>()->Image1);
             return Must(u.Find<r4::Esercizi>(), "the exercises window").Label4;
         }},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        RunQuadrivels([&](User& u) {
            const Label& link = p.open(u);
            ASSERT_TRUE(link.Opaque);
            const int area = (link.Width / 15) * (link.Height / 15);
            EXPECT_GT(u.ScreenPixels(link, LightGrey), area / 2);
        });
    }
}

// --- the keyboard ---

TEST(Keyboard, TheConverterReachedByClicksTakesDigitsAndAccessKeysAtOnce) {
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Label1);
        u.Click(u.Find<lessons::Quadrivel>()->Label5);
        lessons::Converter& c = Must(u.Find<lessons::Converter>(), "the converter");
        EXPECT_TRUE(u.HasFocus(c.txtNumber));
        u.Type("255");
        u.Alt('S');
        EXPECT_TRUE(c.optHexButton.Value.get());
        EXPECT_EQ(c.txtNumber.Text.get(), "FF");
        // A click on a base leaves the keyboard with the box.
        u.Click(c.optOctButton);
        EXPECT_EQ(c.txtNumber.Text.get(), "377");
        EXPECT_TRUE(u.HasFocus(c.txtNumber));
    });
}

TEST(Keyboard, AnAccessKeyThatNothingClaimsTypesNothing) {
    Options o;
    o.Files["ese7.txt"] = "mcd\r\n";
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Image4);
        lessons::Esercizi& e = Must(u.Find<lessons::Esercizi>(), "the exercise viewer");
        EXPECT_TRUE(u.HasFocus(e.text));
        u.Pick(e.mcd);
        for (char letter : {'E', 'X', 'Q'}) u.Alt(letter);
        EXPECT_EQ(e.text.Text.get(), "mcd\r\n");
        EXPECT_EQ(u.OpenMenu(), nullptr);
        // Text the program wrote shows from its start, the caret there.
        u.Type("//");
        EXPECT_EQ(e.text.Text.get(), "//mcd\r\n");
    }, o);
}

TEST(Keyboard, TheGateBoxEditsNormallyAfterAGrantedAccess) {
    Options o;
    for (int i = 1; i <= 6; ++i) o.DiscFiles.push_back("girl" + std::to_string(i) + ".bmp");
    RunDorvane([](User& u) {
        auto reach = [&u]() -> album::Pass& {
            u.Click(u.Find<album::Disavventure>()->Label2);
            u.Click(Must(u.Find<album::FutShow1>(), "the fair page").Label2);
            return Must(u.Find<album::Pass>(), "the gate");
        };
        u.Click(u.Find<shell::Starter>()->Label2);
        album::Pass& gate = reach();
        u.Click(gate.RichTextBox1);
        u.Type("la parola 7kvetra");
        u.Click(gate.Label1);
        u.Click(Must(u.Find<album::FutShow_Girl>(), "the gallery").Label4);
        reach();
        // The word the check found was selected once; the user's caret rules now.
        u.Click(gate.RichTextBox1);
        u.Press(Key::End);
        u.Type("abc");
        EXPECT_EQ(gate.RichTextBox1.Text.get(), "la parola 7kvetraabc");
        for (int i = 0; i < 18; ++i) u.Press(Key::Backspace);
        u.Type("xy");
        EXPECT_EQ(gate.RichTextBox1.Text.get(), "laxy");
    }, o);
}

// The gate's box is one line high: a second line typed into it shows whole,
// just as the same words show when they are the box's only line.
TEST(Keyboard, TheGateBoxScrollsByWholeLines) {
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label2);
        u.Click(u.Find<album::Disavventure>()->Label2);
        u.Click(Must(u.Find<album::FutShow1>(), "the fair page").Label2);
        album::Pass& gate = Must(u.Find<album::Pass>(), "the gate");
        // The box as the screen shows it, left of the caret (which blinks).
        auto shot = [&] {
            QImage img;
            u.Do([&] {
                auto* e = qobject_cast<QTextEdit*>(forms::qt::ViewOf(&gate)->WidgetOf(&gate.RichTextBox1));
                if (!e) return;
                int caret = e->viewport()->mapTo(e, e->cursorRect().topLeft()).x();
                img = e->grab(QRect(0, 0, caret - 1, e->height())).toImage().convertToFormat(QImage::Format_RGB32);
            });
            return img;
        };
        u.Click(gate.RichTextBox1);
        u.Type("7kvetra");
        const QImage alone = shot();
        for (int i = 0; i < 7; ++i) u.Press(Key::Backspace);
        u.Type("abc");
        u.Press(Key::Enter);
        u.Type("7kvetra");
        ASSERT_EQ(gate.RichTextBox1.Text.get(), "abc\n7kvetra");
        const QImage second = shot();
        ASSERT_FALSE(alone.isNull());
        EXPECT_TRUE(second == alone) << "the second line does not show as the only line does";
    });
}

// The gate's box shows whole lines only: the wheel and its scroll bar's
// steps go from line to line and stop at the last, which then stands at the
// top of the box; a single line never goes out of sight.
TEST(Keyboard, TheGateBoxNeverScrollsPastItsLastLine) {
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label2);
        u.Click(u.Find<album::Disavventure>()->Label2);
        u.Click(Must(u.Find<album::FutShow1>(), "the fair page").Label2);
        album::Pass& gate = Must(u.Find<album::Pass>(), "the gate");
        auto box = [&] { return qobject_cast<QTextEdit*>(forms::qt::ViewOf(&gate)->WidgetOf(&gate.RichTextBox1)); };
        // The line at the top of the box, and how far its top stands from
        // the box's: 0 where it shows whole.
        struct Seen {
            QString line;
            int offset = -1;
        };
        auto look = [&] {
            Seen s;
            u.Do([&] {
                QTextEdit* e = box();
                if (!e) return;
                QTextCursor at = e->cursorForPosition(QPoint(2, 1));
                s.offset = e->cursorRect(at).top();
                at.select(QTextCursor::LineUnderCursor);
                s.line = at.selectedText();
            });
            return s;
        };
        auto wheel = [&] {
            u.Do([&] {
                QWidget* v = box()->viewport();
                QPoint at = v->rect().center();
                QWheelEvent e(at, v->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(v, &e);
            });
        };
        auto barStep = [&] { u.Do([&] { box()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }); };
        auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            u.Do([&] { QTest::keyClick(box(), k, mods); });
        };

        u.Click(gate.RichTextBox1);
        u.Type("7kvetra");
        for (int i = 0; i < 3; ++i) {
            wheel();
            Seen s = look();
            EXPECT_EQ(s.line, QString("7kvetra")) << "after " << i + 1 << " notches";
            EXPECT_EQ(s.offset, 0) << "after " << i + 1 << " notches";
        }

        // Three lines, the second at the top.
        u.Press(Key::Enter);
        u.Type("due");
        u.Press(Key::Enter);
        u.Type("tre");
        ASSERT_EQ(gate.RichTextBox1.Text.get(), "7kvetra\ndue\ntre");
        for (const auto& [name, step] : {std::pair<const char*, std::function<void()>>{"a wheel notch", wheel},
                                         std::pair<const char*, std::function<void()>>{"a scroll-bar step", barStep}}) {
            SCOPED_TRACE(name);
            key(Qt::Key_End, Qt::ControlModifier);
            key(Qt::Key_Up);
            Seen second = look();
            ASSERT_EQ(second.line, QString("due"));
            ASSERT_EQ(second.offset, 0);
            for (int i = 0; i < 3; ++i) {
                step();
                Seen s = look();
                EXPECT_EQ(s.line, QString("tre")) << "after " << i + 1 << " steps";
                EXPECT_EQ(s.offset, 0) << "after " << i + 1 << " steps";
            }
        }
    });
}

TEST(Keyboard, TheGateBoxKeepsItsOneLineInViewWithNoScrollBar) {
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label2);
        u.Click(u.Find<album::Disavventure>()->Label2);
        u.Click(Must(u.Find<album::FutShow1>(), "the fair page").Label2);
        album::Pass& gate = Must(u.Find<album::Pass>(), "the gate");
        struct Seen {
            bool bars = true, caretInView = false, oneLine = false;
        };
        auto look = [&] {
            Seen s;
            u.Do([&] {
                auto* e = qobject_cast<QTextEdit*>(forms::qt::ViewOf(&gate)->WidgetOf(&gate.RichTextBox1));
                if (!e) return;
                s.bars = e->verticalScrollBar()->isVisible() || e->horizontalScrollBar()->isVisible();
                s.caretInView = e->viewport()->rect().contains(e->cursorRect());
                // The text's end stands on the line of its start.
                QTextCursor first(e->document()), last(e->document());
                last.movePosition(QTextCursor::End);
                s.oneLine = e->cursorRect(last).top() == e->cursorRect(first).top();
            });
            return s;
        };
        u.Click(gate.RichTextBox1);
        for (int i = 0; i < 8; ++i) u.Press(Key::Tab);
        u.Type(gate.RichTextBox1, "la parola segreta non la ricordo proprio");
        ASSERT_EQ(gate.RichTextBox1.Text.get().substr(0, 8), std::string(8, '\t'));
        Seen typed = look();
        EXPECT_FALSE(typed.bars);
        EXPECT_TRUE(typed.oneLine);
        EXPECT_TRUE(typed.caretInView);
        // A refused word empties the box: still no bar, the caret at the start in view.
        u.Click(gate.Label1);
        ASSERT_EQ(gate.RichTextBox1.Text.get(), "");
        Seen emptied = look();
        EXPECT_FALSE(emptied.bars);
        EXPECT_TRUE(emptied.caretInView);
    });
}

// The fair gallery's icons stand on one spot: the second press of a double
// click lands on the icon the first click brought up, which one more click
// would step on.
TEST(Keyboard, ADoubleClickOnAStepIconStepsOnce) {
    Options o;
    for (int i = 1; i <= 3; ++i) o.DiscFiles.push_back("fut" + std::to_string(i) + ".bmp");
    RunDorvane([](User& u) {
        u.Click(u.Find<shell::Starter>()->Label2);
        u.Click(u.Find<album::Disavventure>()->Label2);
        u.Click(Must(u.Find<album::FutShow1>(), "the fair page").Label1);
        album::FutShow_Image& g = Must(u.Find<album::FutShow_Image>(), "the fair gallery");
        ASSERT_EQ(g.v[1]->Left, g.v[0]->Left);
        ASSERT_EQ(g.v[1]->Top, g.v[0]->Top);
        u.DoubleClick(*g.v[0]);
        EXPECT_EQ(g.ima.Picture.Source, "fut2.bmp");
        EXPECT_TRUE(g.v[1]->Visible);
        // Two clicks step twice.
        u.Click(*g.v[1]);
        EXPECT_EQ(g.ima.Picture.Source, "fut3.bmp");
    }, o);
}

// Two quick clicks on " Ritorno..." go back twice: the second press lands
// on the window that the first click brought (the page shown in place of
// the first, the window beneath the one it closed) and is a click of its
// own there, not the second half of a double click.
TEST(Keyboard, AQuickSecondClickOnTheWindowTheFirstBroughtIsAClickOfItsOwn) {
    struct Case {
        const char* what;
        Definition (*program)();
        std::function<void(User&)> climb;  // to the window whose back link the user clicks
        std::function<const Control&(User&)> first, second;  // the back link, and the one beneath it
        std::function<void(User&)> expectBackTwice;
    };
    const Case cases[] = {
        {"Dorvane, from the binary page to the course index", shell::DorvaneProgram,
         [](User& u) {
             u.Click(u.Find<shell::Starter>()->Label1);
             u.Click(Must(u.Find<lessons::Programma>(), "the course index").Label1);
             u.Click(Must(u.Find<lessons::Quadrivel>(), "the number systems").Label1);
         },
         [](User& u) -> const Control& { return Must(u.Find<lessons::Binario>(), "the binary page").Label5; },
         [](User& u) -> const Control& { return Must(u.Find<lessons::Quadrivel>(), "the number systems").Label4; },
         [](User& u) {
             EXPECT_TRUE(Must(u.Find<lessons::Programma>(), "the course index").Visible);
             EXPECT_FALSE(u.Find<lessons::Quadrivel>()->Visible);
             EXPECT_FALSE(u.Find<lessons::Binario>()->Visible);
         }},
        {"Pirelda, from the binary-decimal window to the number systems", preview::PireldaProgram,
         [](User& u) {
             u.Click(u.Find<preview::Starter>()->Label1);
             u.Click(Must(u.Find<preview::Programma>(), "the course index").Label1);
             u.Click(Must(u.Find<preview::Quadrivel>(), "the number systems").Label1);
             u.Click(Must(u.Find<preview::Binario>(), "the binary window").Label6);
         },
         [](User& u) -> const Control& { return Must(u.Find<preview::BinDec>(), "the binary-decimal window").Label4; },
         [](User& u) -> const Control& { return Must(u.Find<preview::Binario>(), "the binary window").Label5; },
         [](User& u) {
             EXPECT_EQ(u.Find<preview::BinDec>(), nullptr);
             EXPECT_EQ(u.Find<preview::Binario>(), nullptr);
             EXPECT_EQ(u.Active(), u.Find<preview::Quadrivel>());
             EXPECT_TRUE(u.ScreenShowsModel(Must(u.Find<preview::Quadrivel>(), "the number systems")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::testing::Run(c.program(), {}, [&](User& u) {
            c.climb(u);
            u.Click(c.first(u));
            u.ClickAgainQuickly(c.second(u));
            c.expectBackTwice(u);
        });
    }
}

// --- activation, the container, the end ---

TEST(Windows, ClickingTheContainerAndThenTheFairGalleryActivatesTheGalleryAgain) {
    RunQuadrivels([](User& u) {
        u.Click(u.Find<r4::Starter>()->Label2);
        u.Click(u.Find<r4::Disavventure>()->Label2);
        r4::FutShow1& fair = *u.Find<r4::FutShow1>();
        u.Click(fair.Label1);
        r4::FutShow_Image& g = Must(u.Find<r4::FutShow_Image>(), "the fair gallery");
        u.Click(*g.v[0]);
        u.Click(*g.v[1]);
        EXPECT_EQ(g.ima.Picture.Source, "fut3.bmp");
        EXPECT_EQ(u.Active(), &g);
        // The user clicks the container (the fair page is hidden: its bare area).
        u.Click(*Program::Current().ContainerForm(), 100, 100);
        EXPECT_NE(u.Active(), &g);
        EXPECT_EQ(g.ima.Picture.Source, "fut3.bmp");
        u.Click(g, 100, 100);
        EXPECT_EQ(u.Active(), &g);
        EXPECT_EQ(g.ima.Picture.Source, "fut1.bmp");
        EXPECT_TRUE(u.ScreenShowsModel(g));
    });
}

TEST(Windows, TheExitEndsTheProgramWithTheFairGalleryHiddenButLoaded) {
    RunQuadrivels([](User& u) {
        u.Click(u.Find<r4::Starter>()->Label2);
        u.Click(u.Find<r4::Disavventure>()->Label2);
        u.Click(u.Find<r4::FutShow1>()->Label1);
        r4::FutShow_Image& g = Must(u.Find<r4::FutShow_Image>(), "the fair gallery");
        u.Click(g.Label4);
        ASSERT_FALSE(u.Ended());
        u.Click(Must(u.Find<r4::FutShow1>(), "the fair page").Label4);
        u.Click(Must(u.Find<r4::Disavventure>(), "the album hub").Label4);
        u.Click(Must(u.Find<r4::Starter>(), "the main menu").Label4);
        EXPECT_TRUE(u.Ended());
    });
}

TEST(Windows, ThePageOfADemonstrationScrollsWhenItOutgrowsTheContainer) {
    RunQuadrivels([](User& u) {
        u.Click(u.Find<r4::Starter>()->Label1);
        u.Click(u.Find<r4::Programma>()->Label3);
        u.Click(u.Find<r4::array>()->Label4);
        r4::Bubble& page = Must(u.Find<r4::Bubble>(), "the bubble page");
        EXPECT_FALSE(ScrollBarShown(u));
        u.Click(page.Label2);
        u.Click(Must(u.Find<r4::bubblas>(), "the demonstration").Label9);
        // The container is back at the home size with the larger page in it.
        EXPECT_EQ(Program::Current().ContainerForm()->Height, 5265);
        EXPECT_TRUE(ScrollBarShown(u));
        // The user scrolls to the back link, which leads back.
        u.Click(page.Label4);
        EXPECT_TRUE(Must(u.Find<r4::array>(), "the arrays page").Visible);
        EXPECT_FALSE(ScrollBarShown(u));
    });
}

// The two sorting pages of the version-4 build outgrow the container once
// their demonstration has closed: it leaves the container at the home size.
struct Demo {
    const char* what;
    Label r4::array::*link;
    std::function<const Label&(User&)> run;  // runs the demonstration; the page's back link
};

std::vector<Demo> ScrolledDemos() {
    return {
        {"bubble sort", &r4::array::Label4, [](User& u) -> const Label& {
             r4::Bubble& page = Must(u.Find<r4::Bubble>(), "the bubble page");
             u.Click(page.Label2);
             u.Click(Must(u.Find<r4::bubblas>(), "the demonstration").Label9);
             return page.Label4;
         }},
        {"selection sort", &r4::array::Label3, [](User& u) -> const Label& {
             r4::Ripple& page = Must(u.Find<r4::Ripple>(), "the ripple page");
             u.Click(page.Label2);
             u.Click(Must(u.Find<r4::ripplas>(), "the demonstration").Label9);
             return page.Label4;
         }},
    };
}

TEST(Windows, APageComesIntoViewAtTheTopLeftHoweverThePageBeforeWasScrolled) {
    for (const Demo& d : ScrolledDemos()) {
        SCOPED_TRACE(d.what);
        RunQuadrivels([&](User& u) {
            u.Click(u.Find<r4::Starter>()->Label1);
            u.Click(u.Find<r4::Programma>()->Label3);
            u.Click(u.Find<r4::array>()->*d.link);
            const Label& back = d.run(u);
            ASSERT_TRUE(ScrollBarShown(u));
            // The user scrolls down to the back link, which leads back.
            u.Click(back);
            r4::array& index = Must(u.Find<r4::array>(), "the arrays page");
            ASSERT_TRUE(index.Visible);
            EXPECT_EQ(PageOrigin(u, index), QPoint(0, 0));
        });
    }
}

TEST(Windows, APageTheUserScrolledStaysWhereTheUserPutItWhileItStaysInView) {
    for (const Demo& d : ScrolledDemos()) {
        SCOPED_TRACE(d.what);
        RunQuadrivels([&](User& u) {
            u.Click(u.Find<r4::Starter>()->Label1);
            u.Click(u.Find<r4::Programma>()->Label3);
            u.Click(u.Find<r4::array>()->*d.link);
            const Label& back = d.run(u);
            const Form& page = back.Owner();
            ASSERT_TRUE(ScrollBarShown(u));
            QPoint scrolled = DragScrollBarsToTheirEnds(u, page);
            ASSERT_LT(scrolled.y(), 0) << "the drag did not scroll the page";
            EXPECT_EQ(PageOrigin(u, page), scrolled);
            // The program goes on painting, handling moves and letting time
            // pass; the page stays where the user put it.
            u.Move(back);
            EXPECT_EQ(back.ForeColor, White);
            EXPECT_EQ(PageOrigin(u, page), scrolled);
            u.Move(page, page.ClientWidth() - 150, page.ClientHeight() - 150);
            EXPECT_EQ(PageOrigin(u, page), scrolled);
            u.Wait(5);
            u.Move(back);
            EXPECT_EQ(PageOrigin(u, page), scrolled);
        });
    }
}

TEST(Windows, TheExercisesWindowOfTheVersion4BuildHasItsMenuBar) {
    RunQuadrivels([](User& u) {
        u.Click(u.Find<r4::Starter>()->Label2);
        u.Click(u.Find<r4::Disavventure>()->Image1);
        r4::Esercizi& e = Must(u.Find<r4::Esercizi>(), "the exercises window");
        EXPECT_TRUE(u.InMenuBar(e.eser));
        bool drawn = false;
        u.Do([&] {
            auto* w = qobject_cast<QMainWindow*>(forms::qt::WindowOf(&e));
            drawn = w && w->menuBar()->isVisible() && w->menuBar()->height() > 0 &&
                    w->menuBar()->actions().size() == 1;
        });
        EXPECT_TRUE(drawn);
    });
}

// The window stands as far from the top of the screen as from its foot, its
// menu bar counted with the rest. The screen here draws no caption bar: the
// height of a dialog's frame and caption (405 twips) is added to what it shows.
TEST(Windows, TheExercisesWindowOfTheVersion4BuildIsCentredWithItsMenuBar) {
    RunQuadrivels([](User& u) {
        u.Click(u.Find<r4::Starter>()->Label2);
        u.Click(u.Find<r4::Disavventure>()->Image1);
        r4::Esercizi& e = Must(u.Find<r4::Esercizi>(), "the exercises window");
        int top = 0, height = 0;
        u.Do([&] {
            QWidget* w = forms::qt::WindowOf(&e);
            top = w->frameGeometry().top();
            height = w->geometry().height();
        });
        const int above = top, below = Options().ScreenHeight - (top + height + 405 / 15);
        EXPECT_NEAR(above, below, 1);
    });
}

TEST(Windows, TheContainerKeepsItsSizeWhenAMenuBarComesAndGoes) {
    RunDorvane([](User& u) {
        QSize before = WindowSize(u);
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Image4);
        lessons::Esercizi& e = Must(u.Find<lessons::Esercizi>(), "the exercise viewer");
        EXPECT_TRUE(u.InMenuBar(e.matem));
        EXPECT_EQ(WindowSize(u), before);
        // The viewer's page fits under the bar: no scroll bar, its back link in sight.
        EXPECT_FALSE(ScrollBarShown(u));
        u.Click(e.Label4);
        EXPECT_EQ(WindowSize(u), before);
    });
}

}  // namespace
