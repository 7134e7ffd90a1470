#pragma once
// The Qt widgets that show the windows. A FormView paints a window's painted
// controls itself (so that their order and the mouse follow the model) and
// holds real widgets for the windowed ones.
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"

namespace forms::qt {

class FormView : public QWidget {
public:
    FormView(Form* form, QWidget* parent);
    Form* form = nullptr;  // null once the window is unloaded
    void SyncFromModel();
    // Gives the keyboard to the window: its first control that takes the
    // focus, else the window itself.
    void TakeFocus();
    QWidget* WidgetOf(const Control* c) const;
    // Where a control's centre lies in this view, in pixels.
    QPoint CentreOf(const Control& c) const;
    // Where a control lies in this view, in pixels.
    QRect RectOf(const Control& c) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SyncWidget(Control* c);
    QWidget* MakeWidget(Control* c);
    void SyncTextBox(TextBox* tb, QWidget* w);
    // Takes the user's changes of a multi-line box's document into its text.
    void WatchEdits(TextBox* tb, QPlainTextEdit* e);
    // Text that comes into a box by paste or drop: what the widget is to
    // insert, or nothing when the box's text took it in.
    std::optional<QString> InsertIntoText(TextBox* tb, QPlainTextEdit* e, const QString& text);
    std::optional<QString> InsertIntoRichText(RichTextBox* rb, QTextEdit* e, const QString& text);
    void SyncRichTextBox(RichTextBox* rb, QTextEdit* e);
    void SyncOptionButton(OptionButton* ob, QRadioButton* r);
    bool HandleTextKey(class TextBox* tb, QKeyEvent* e);
    bool HandleAccessKey(QKeyEvent* e);
    Control* At(QPointF px) const;
    void PaintControl(QPainter& p, const Control& c, QPointF offset);

    std::map<const Control*, QWidget*> widgets_;
    // The version of each box's text or document that its widget shows.
    std::map<const Control*, int> shownVersion_;
    // Boxes whose widget shows only the first part of a text too long to lay
    // out: they take no typing, which would lose the rest.
    std::set<const Control*> shownInPart_;
    // The selection last applied to or read from each box: the program's
    // own setting is applied once, then the user's caret rules.
    std::map<const Control*, std::pair<int, int>> selSeen_;
    std::size_t painted_ = 0;  // what the painted controls showed at the last repaint
    const Control* pressed_ = nullptr;
    bool pressedForm_ = false;
    bool pushing_ = false;
};

// A top-level window with a menu bar: the container, whose client area
// holds the pages (with scroll bars where the visible page reaches beyond
// it), or a window of its own that has menus.
class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(Form* form);
    Form* form = nullptr;
    FormView* client = nullptr;
    // The menus of the given window stand in the menu bar (the container's
    // show those of its visible page).
    void ShowMenusOf(Form* owner);
    bool OpenMenu(char accessKey);
    QAction* ActionOf(const Menu* m) const;
    // The client area is at least as large as the visible page.
    void FitClient();

protected:
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Form* menuOwner_ = nullptr;
    std::map<const Menu*, QAction*> actions_;
    QScrollArea* area_ = nullptr;
    std::vector<const FormView*> shownPages_;  // the pages in view at the last fit
};

// The menu bar's action for a menu item, or null when it is not shown.
QAction* ActionOf(const Menu* m);

// Every loaded window's view, and the windows shown in a frame with a menu bar.
std::map<const Form*, FormView*>& Views();
std::map<const Form*, FrameWindow*>& Frames();

// Shows one of the toolkit's own dialogs (a message box, the save dialog) as
// a modal window of the program's, over the window the user works in, and
// runs the program's pump until it closes; one that another client destroys
// is rejected. Returns the dialog's result.
int RunDialog(class QDialog& dialog);

// The view of a loaded window, or null.
FormView* ViewOf(const Form* f);
// The top-level Qt window that shows a window (the container's for a page).
QWidget* WindowOf(const Form* f);

}  // namespace forms::qt
