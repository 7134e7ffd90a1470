#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <algorithm>

#include "forms/program.h"
#include "forms/qt/qtutil.h"
#include "forms/qt/views.h"

namespace forms::qt {

namespace {
Program& P() { return Program::Current(); }
}  // namespace

FrameWindow::FrameWindow(Form* f) : form(f) {
    client = new FormView(f, nullptr);
    if (f->Kind() == FormKind::Container) {
        // The pages stand in a scrolled area, as in the old container: scroll
        // bars come when the visible page reaches beyond the client area.
        area_ = new QScrollArea(this);
        area_->setFrameShape(QFrame::NoFrame);
        area_->setFocusPolicy(Qt::NoFocus);
        area_->setWidgetResizable(false);
        area_->setWidget(client);
        area_->viewport()->installEventFilter(this);
        setCentralWidget(area_);
    } else {
        setCentralWidget(client);
    }
    // The menu bar takes the room the old one took, so that the page below
    // it keeps its designed height.
    menuBar()->setFixedHeight(PxI(kMenuBarHeight));
    // In the face of the program's windows, its items too: a style sheet
    // draws an item's padding in its own colour, not the bar's.
    menuBar()->setStyleSheet(
        QStringLiteral("QMenuBar { background-color: %1; }"
                       "QMenuBar::item { padding: 0px 6px; background-color: transparent; }"
                       "QMenuBar::item:selected, QMenuBar::item:pressed {"
                       " background-color: palette(highlight); color: palette(highlighted-text); }")
            .arg(FacePalette().color(QPalette::Window).name()));
    menuBar()->setVisible(false);
}

void FrameWindow::FitClient() {
    if (!area_) return;
    QSize want = area_->viewport()->size();
    std::vector<const FormView*> shown;
    bool cameOn = false;
    for (QObject* o : client->children()) {
        auto* page = dynamic_cast<FormView*>(o);
        if (page && page->isVisibleTo(client)) {
            QRect g = page->geometry();
            want = want.expandedTo(QSize(g.right() + 1, g.bottom() + 1));
            shown.push_back(page);
            cameOn = cameOn || std::find(shownPages_.begin(), shownPages_.end(), page) == shownPages_.end();
        }
    }
    if (client->size() != want) client->resize(want);
    // A page that comes into view starts at its top-left corner, wherever
    // the user had scrolled the page before it.
    if (cameOn) {
        area_->horizontalScrollBar()->setValue(0);
        area_->verticalScrollBar()->setValue(0);
    }
    shownPages_ = std::move(shown);
}

bool FrameWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && form) P().UserActivated(*form);
    return QMainWindow::event(e);
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* e) {
    if (area_ && watched == area_->viewport() && e->type() == QEvent::Resize) FitClient();
    return false;
}

void FrameWindow::ShowMenusOf(Form* owner) {
    // The window's layout moves the area below the menu bar by an animation,
    // of no length where the window is not animated, which deletes itself
    // later: from an event loop that this program never runs. Each coming
    // or going of the bar, and each resizing, would leave one behind. (Not
    // from inside the widgets' own events, which may be going over the
    // area's children.)
    if (QWidget* central = centralWidget())
        for (auto* a : central->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly))
            if (a->state() == QAbstractAnimation::Stopped) delete a;
    if (owner != menuOwner_) {
        // The bar's clear() only takes its entries off: the menus and items
        // made for the last owner are the bar's children until deleted, and
        // the container outlives every page that comes and goes.
        for (QAction* a : menuBar()->actions()) {
            if (auto* menu = a->menu<QMenu*>(); menu && menu->parent() == menuBar()) delete menu;
            else if (a->parent() == menuBar()) delete a;
        }
        menuBar()->clear();
        actions_.clear();
        menuOwner_ = owner;
        if (owner) {
            std::function<void(QMenu*, Menu*)> add = [&](QMenu* into, Menu* m) {
                if (m->Caption == "-") {
                    actions_[m] = into->addSeparator();
                    return;
                }
                if (!m->Items().empty()) {
                    QMenu* sub = into ? into->addMenu(Q(m->Caption)) : menuBar()->addMenu(Q(m->Caption));
                    actions_[m] = sub->menuAction();
                    for (Menu* item : m->Items()) add(sub, item);
                    return;
                }
                QAction* a = into ? into->addAction(Q(m->Caption)) : menuBar()->addAction(Q(m->Caption));
                actions_[m] = a;
                QObject::connect(a, &QAction::triggered, this, [m] {
                    Form& owner = m->Owner();
                    if (owner.Loaded() && P().AcceptsInput(owner) && m->Click) P().Post(owner, m->Click);
                });
            };
            for (Menu* m : owner->Menus()) add(nullptr, m);
        }
    }
    for (auto& [m, a] : actions_) {
        a->setVisible(m->Visible);
        a->setEnabled(m->Enabled);
        if (m->Caption != "-" && a->text() != Q(m->Caption)) a->setText(Q(m->Caption));
    }
    // The window keeps its size when the bar comes or goes: the page area
    // beneath gives the bar its room.
    bool show = owner != nullptr;
    if (menuBar()->isVisible() != show) menuBar()->setVisible(show);
}

bool FrameWindow::OpenMenu(char accessKey) {
    if (!menuOwner_ || !P().AcceptsInput(*menuOwner_)) return false;
    for (Menu* m : menuOwner_->Menus()) {
        if (m->Visible && m->Enabled && m->AccessKey() == accessKey) {
            menuBar()->setActiveAction(actions_[m]);
            // A menu opened from the keyboard highlights its first item, so
            // that Return runs it.
            if (auto* menu = actions_[m]->menu<QMenu*>(); menu && menu->isVisible())
                for (QAction* item : menu->actions())
                    if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
                        menu->setActiveAction(item);
                        break;
                    }
            return true;
        }
    }
    return false;
}

QAction* FrameWindow::ActionOf(const Menu* m) const {
    auto it = actions_.find(m);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* ActionOf(const Menu* m) {
    for (auto& [f, fw] : Frames())
        if (QAction* a = fw->ActionOf(m)) return a;
    return nullptr;
}

void FrameWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (!form) {
        e->accept();
        return;
    }
    // The container has no handler for being closed: it ends the program,
    // unless a modal window is open. Any other window closes by the window
    // manager's hand only if it has a control box.
    if (!P().AcceptsInput(*form)) return;
    if (form->Kind() == FormKind::Container || form->ControlBox) P().Unload(*form);
}

}  // namespace forms::qt
