#pragma once
// The Qt widgets that show the windows. A FormView paints a window's painted
// controls itself (so that their order and the mouse follow the model) and
// holds real widgets for the windowed ones.
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>
#include <map>

#include "forms/form.h"

namespace forms::qt {

class FormView : public QWidget {
public:
    FormView(Form* form, QWidget* parent);
    Form* form = nullptr;  // null once the window is unloaded
    void SyncFromModel(bool repaint);
    QWidget* WidgetOf(const Control* c) const;
    // Where a control's centre lies in this view, in pixels.
    QPoint CentreOf(const Control& c) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SyncWidget(Control* c);
    bool HandleTextKey(class TextBox* tb, QKeyEvent* e);
    bool HandleAccessKey(QKeyEvent* e);
    Control* At(QPointF px) const;
    void PaintControl(QPainter& p, const Control& c, QPointF offset);

    std::map<const Control*, QWidget*> widgets_;
    std::map<const Control*, std::string> pushedText_;
    std::map<const Control*, int> richVersion_;
    const Control* pressed_ = nullptr;
    bool pressedForm_ = false;
    bool pushing_ = false;
};

class ContainerWindow : public QMainWindow {
public:
    explicit ContainerWindow(Form* form);
    Form* form = nullptr;
    FormView* client = nullptr;
    // The menus of the visible page stand in the container's menu bar.
    void ShowMenusOf(Form* page);
    bool OpenMenu(char accessKey);
    QAction* ActionOf(const Menu* m) const;
    int MenuBarHeight() const;

protected:
    void closeEvent(QCloseEvent*) override;

private:
    Form* menuPage_ = nullptr;
    std::map<const Menu*, QAction*> actions_;
};

// The menu bar's action for a menu item, or null when it is not shown.
QAction* ActionOf(const Menu* m);

// The view of a loaded window, or null.
FormView* ViewOf(const Form* f);
// The top-level Qt window that shows a window (the container's for a page).
QWidget* WindowOf(const Form* f);

}  // namespace forms::qt
