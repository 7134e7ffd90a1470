#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolTip>
#include <cmath>

#include "forms/hittest.h"
#include "forms/program.h"
#include "forms/qt/box_text.h"
#include "forms/qt/qtutil.h"
#include "forms/qt/views.h"
#include "forms/wrap.h"

namespace forms::qt {

namespace {

Program& P() { return Program::Current(); }

// What the painted controls of a window show: when it changes, the window
// is painted again.
std::size_t PaintedState(const Form& f) {
    std::size_t h = std::hash<Color>{}(f.BackColor);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    auto mixF = [&](float v) { mix(std::hash<float>{}(v)); };
    auto mixS = [&](const std::string& v) { mix(std::hash<std::string>{}(v)); };
    auto mixFont = [&](const Font& font) {
        mix(std::hash<std::string_view>{}(font.Name));
        mixF(font.Size);
        mix(font.Bold | font.Italic << 1 | font.Underline << 2);
    };
    for (const Control* c : f.Controls()) {
        mix(c->Visible);
        if (c->Windowed() && c->Kind() != ControlKind::Frame) continue;  // widgets of their own
        if (!c->Visible) continue;
        mixF(c->Left), mixF(c->Top), mixF(c->Width), mixF(c->Height);
        mix(c->Container() ? std::hash<const void*>{}(c->Container()) : 0);
        switch (c->Kind()) {
        case ControlKind::Label: {
            auto& l = static_cast<const Label&>(*c);
            mixS(l.Caption), mix(l.ForeColor), mix(l.BackColor), mix(l.Opaque), mix(int(l.Alignment));
            mixFont(l.Font);
            break;
        }
        case ControlKind::Image: {
            auto& im = static_cast<const Image&>(*c);
            mix(std::hash<const void*>{}(im.Picture.Data.get())), mix(im.Stretch), mix(im.Border);
            break;
        }
        case ControlKind::Line: {
            auto& l = static_cast<const Line&>(*c);
            mixF(l.X1), mixF(l.Y1), mixF(l.X2), mixF(l.Y2), mix(l.BorderWidth), mix(l.BorderColor);
            break;
        }
        case ControlKind::Frame: {
            auto& fr = static_cast<const Frame&>(*c);
            mixS(fr.Caption), mix(fr.BackColor), mix(fr.ForeColor);
            mixFont(fr.Font);
            break;
        }
        default: break;
        }
    }
    return h;
}

// The platform pairs a press with the press before it as a double click
// wherever the second lands. A double click is two presses on one window:
// one page, one window, one windowed control. A second press on another
// (a window that the first click brought, a page that it showed, a button
// of a dialog that it opened) is a press of its own.
class ClickPairing : public QObject {
public:
    explicit ClickPairing(QObject* app) : QObject(app) { app->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            // A press that a widget lets through to its parent is the same press.
            bool passedOn = took_ && me->timestamp() == pressedAt_ &&
                            static_cast<QWidget*>(o)->isAncestorOf(static_cast<QWidget*>(took_.data()));
            if (!passedOn) {
                took_ = o;
                pressedAt_ = me->timestamp();
            }
            return false;
        }
        if (e->type() != QEvent::MouseButtonDblClick || o == took_) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        QMouseEvent press(QEvent::MouseButtonPress, me->position(), me->scenePosition(), me->globalPosition(),
                          me->button(), me->buttons(), me->modifiers(), me->pointingDevice());
        press.setTimestamp(me->timestamp());
        QCoreApplication::sendEvent(o, &press);
        return true;
    }

private:
    QPointer<QObject> took_;  // the widget that took the last press
    quint64 pressedAt_ = 0;
};

}  // namespace

FormView* ViewOf(const Form* f) {
    auto it = Views().find(f);
    return it == Views().end() ? nullptr : it->second;
}

QWidget* WindowOf(const Form* f) {
    if (auto it = Frames().find(f); it != Frames().end()) return it->second;
    FormView* v = ViewOf(f);
    return v ? v->window() : nullptr;
}

FormView::FormView(Form* f, QWidget* parent) : QWidget(parent), form(f) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window takes the keyboard only when the program gives it: a click
    // on a label or on the bare window leaves the focus where it is.
    setFocusPolicy(Qt::NoFocus);
    static QPointer<ClickPairing> pairing;
    if (!pairing) pairing = new ClickPairing(QCoreApplication::instance());
}

QWidget* FormView::WidgetOf(const Control* c) const {
    auto it = widgets_.find(c);
    return it == widgets_.end() ? nullptr : it->second;
}

QRect FormView::RectOf(const Control& c) const {
    if (QWidget* w = WidgetOf(&c)) return w->geometry();
    return PxRect(BoundsInForm(c)).toAlignedRect();
}

QPoint FormView::CentreOf(const Control& c) const {
    if (QWidget* w = WidgetOf(&c)) return w->geometry().center();
    QRectF r = PxRect(BoundsInForm(c));
    return QPoint(int(r.left() + r.width() / 2), int(r.top() + r.height() / 2));
}

Control* FormView::At(QPointF px) const {
    if (!form) return nullptr;
    QPointF m = ModelPoint(px);
    return HitTest(*form, Twips(m.x()), Twips(m.y()));
}

void FormView::SyncFromModel() {
    if (!form) return;
    for (Control* c : form->Controls())
        if (c->Kind() == ControlKind::TextBox || c->Kind() == ControlKind::OptionButton ||
            c->Kind() == ControlKind::RichTextBox)
            SyncWidget(c);
    // Whatever a handler changed is painted at this turn of the pump, also
    // when the handler is still running (in a pause) and nothing moves.
    std::size_t state = PaintedState(*form);
    if (state != painted_) {
        painted_ = state;
        update();
    }
}

void FormView::TakeFocus() {
    if (!form) return;
    for (Control* c : form->Controls()) {
        if (c->Kind() != ControlKind::TextBox && c->Kind() != ControlKind::RichTextBox) continue;
        QWidget* w = WidgetOf(c);
        if (w && c->Visible && c->Enabled && (!c->Container() || c->Container()->Visible) &&
            w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void FormView::PaintControl(QPainter& p, const Control& c, QPointF offset) {
    QRectF r = PxRect({c.Left, c.Top, c.Width, c.Height}).translated(offset);
    switch (c.Kind()) {
    case ControlKind::Label: {
        auto& l = static_cast<const Label&>(c);
        if (l.Opaque) p.fillRect(r, ToQColor(l.BackColor));
        QFont font = ToQFont(l.Font);
        p.setFont(font);
        p.setPen(ToQColor(l.ForeColor));
        QFontMetricsF fm(font);
        auto lines = WrapCaption(l.Caption, r.width(),
                                 [&fm](const std::string& s) { return fm.horizontalAdvance(Q(s)); });
        p.save();
        p.setClipRect(r);
        // Lines as close as the old system faces set them: the stand-in faces
        // have taller line boxes, which would push a label's last line out.
        double px = font.pixelSize();
        double step = std::round(px * 1.2);
        double baseline = step - std::round(px * 0.22);
        double y = r.top();
        for (const auto& line : lines) {
            QString q = Q(line);
            double x = r.left();
            double w = fm.horizontalAdvance(q);
            if (l.Alignment == Alignment::Center) x += (r.width() - w) / 2;
            else if (l.Alignment == Alignment::Right) x += r.width() - w;
            p.drawText(QPointF(x, y + baseline), q);
            y += step;
        }
        p.restore();
        break;
    }
    case ControlKind::Image: {
        auto& im = static_cast<const Image&>(c);
        QRectF shown(r.topLeft(), QSizeF(Px(im.ShownWidth()), Px(im.ShownHeight())));
        if (!im.Border) {
            DrawPicture(p, im.Picture, shown, im.Stretch);
            break;
        }
        // The picture stands inside the border, never under it, and meets it
        // on every side: a box between whole pixels would leave a seam or a
        // blended row, so the box takes the whole pixels nearest its place.
        QRect box(QPoint(int(std::lround(shown.left())), int(std::lround(shown.top()))),
                  QPoint(int(std::lround(shown.right())) - 1, int(std::lround(shown.bottom())) - 1));
        int b = PxI(Image::kBorderWidth);
        DrawPicture(p, im.Picture, QRectF(box.adjusted(b, b, -b, -b)), im.Stretch);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        break;
    }
    case ControlKind::Line: {
        auto& l = static_cast<const Line&>(c);
        QPen pen(ToQColor(l.BorderColor), l.BorderWidth, Qt::SolidLine, Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(Px(l.X1), Px(l.Y1)) + offset, QPointF(Px(l.X2), Px(l.Y2)) + offset);
        break;
    }
    case ControlKind::Frame: {
        auto& f = static_cast<const Frame&>(c);
        p.fillRect(r, ToQColor(f.BackColor));
        QFont font = ToQFont(f.Font);
        p.setFont(font);
        QFontMetricsF fm(font);
        double top = r.top() + fm.height() / 2;
        // An etched border, broken where the caption stands.
        QRectF box(r.left() + 0.5, top + 0.5, r.width() - 2, r.bottom() - top - 2);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(box);
        p.setPen(Qt::white);
        p.drawRect(box.translated(1, 1));
        if (!f.Caption.empty()) {
            QString q = Q(f.Caption);
            QRectF cap(r.left() + 8, r.top(), fm.horizontalAdvance(q) + 4, fm.height());
            p.fillRect(cap, ToQColor(f.BackColor));
            p.setPen(ToQColor(f.ForeColor));
            p.drawText(QPointF(cap.left() + 2, r.top() + fm.ascent()), q);
        }
        break;
    }
    case ControlKind::MMControl: {
        // The control's row of buttons, as the model lays them out.
        auto glyph = [](MMControl::Button b) {
            switch (b) {
            case MMControl::Button::Prev: return "|◀◀";
            case MMControl::Button::Play: return "▶";
            case MMControl::Button::Pause: return "||";
            case MMControl::Button::Stop: return "■";
            }
            return "";
        };
        QFont font("DejaVu Sans");
        font.setPixelSize(std::max(8, int(r.height() * 0.4)));
        p.setFont(font);
        constexpr int n = int(std::size(MMControl::kButtons));
        double w = r.width() / double(n);
        for (int i = 0; i < n; ++i) {
            QRectF b(r.left() + i * w, r.top(), w, r.height());
            p.fillRect(b, QColor(192, 192, 192));
            p.setPen(Qt::white);
            p.drawLine(b.topLeft(), b.topRight());
            p.drawLine(b.topLeft(), b.bottomLeft());
            p.setPen(QColor(64, 64, 64));
            p.drawLine(b.bottomLeft() + QPointF(0, -1), b.bottomRight() + QPointF(-1, -1));
            p.drawLine(b.topRight() + QPointF(-1, 0), b.bottomRight() + QPointF(-1, -1));
            p.setPen(Qt::black);
            p.drawText(b, Qt::AlignCenter, QString::fromUtf8(glyph(MMControl::kButtons[i].button)));
        }
        break;
    }
    default: break;
    }
}

void FormView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (!form) {
        p.fillRect(rect(), palette().window());
        return;
    }
    p.fillRect(rect(), ToQColor(form->BackColor));
    const auto& cs = form->Controls();
    for (const Control* c : cs)
        if (!c->Windowed() && !c->Container() && c->Visible) PaintControl(p, *c, {});
    for (const Control* f : cs) {
        if (f->Kind() != ControlKind::Frame || !f->Visible) continue;
        PaintControl(p, *f, {});
        QPointF off(Px(f->Left), Px(f->Top));
        for (const Control* c : cs)
            if (c->Container() == f && !c->Windowed() && c->Visible) PaintControl(p, *c, off);
    }
}

void FormView::mouseMoveEvent(QMouseEvent* e) {
    if (!form || !P().AcceptsInput(*form)) return;
    Control* c = At(e->position());
    setCursor(c ? CursorOf(c->MousePointer, c->MouseIcon) : CursorOf(form->MousePointer));
    if (e->buttons() != Qt::NoButton) return;
    if (c) {
        // A control without a move handler swallows the move.
        if (c->MouseMove) P().Post(*form, c->MouseMove);
    } else if (form->MouseMove) {
        P().Post(*form, form->MouseMove);
    }
}

void FormView::mousePressEvent(QMouseEvent* e) {
    if (!form || !P().AcceptsInput(*form) || e->button() != Qt::LeftButton) return;
    pressed_ = At(e->position());
    pressedForm_ = pressed_ == nullptr;
}

void FormView::mouseReleaseEvent(QMouseEvent* e) {
    if (!form || !P().AcceptsInput(*form) || e->button() != Qt::LeftButton) return;
    Control* c = At(e->position());
    const Control* pressed = pressed_;
    bool pressedForm = pressedForm_;
    pressed_ = nullptr;
    pressedForm_ = false;
    // A click is a press and a release over the same control.
    if (c && c == pressed && c->Kind() == ControlKind::MMControl) {
        auto* mm = static_cast<MMControl*>(c);
        if (auto b = mm->ButtonAt(Twips(ModelPoint(e->position()).x()) - BoundsInForm(*c).Left))
            P().Post(*form, [mm, b] { mm->Push(*b); });
    } else if (c && c == pressed) {
        if (c->Click) P().Post(*form, c->Click);
    } else if (!c && pressedForm && form->Click) {
        P().Post(*form, form->Click);
    }
}

void FormView::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click on this window is no click of its own.
    pressed_ = nullptr;
    pressedForm_ = false;
}

bool FormView::HandleAccessKey(QKeyEvent* e) {
    if (!form || !(e->modifiers() & Qt::AltModifier)) return false;
    if (e->key() < Qt::Key_A || e->key() > Qt::Key_Z) return false;
    char letter = char('A' + (e->key() - Qt::Key_A));
    for (Control* c : form->Controls()) {
        if (c->Kind() != ControlKind::OptionButton || !c->Visible || !c->Enabled) continue;
        auto* ob = static_cast<OptionButton*>(c);
        if (ob->AccessKey() != letter) continue;
        if (P().AcceptsInput(*form)) P().Post(*form, [ob] { ob->Value = true; });
        return true;
    }
    if (auto* frame = dynamic_cast<FrameWindow*>(window()); frame && frame->OpenMenu(letter)) return true;
    return false;
}

// Alt with a letter or digit is an access key: one that nothing claims does
// nothing, and types nothing either.
static bool IsAccessKey(const QKeyEvent* e) {
    if (!(e->modifiers() & Qt::AltModifier) || (e->modifiers() & Qt::ControlModifier)) return false;
    return (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) || (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9);
}

void FormView::keyPressEvent(QKeyEvent* e) {
    if (HandleAccessKey(e) || IsAccessKey(e)) return;
    QWidget::keyPressEvent(e);
}

bool FormView::HandleTextKey(TextBox* tb, QKeyEvent* e) {
    int original = KeyAsciiOf(e);
    if (original == 0) return false;  // the box handles it
    int k = original;
    // The handler may change or discard the key, so it runs now; it may also
    // close the window, and then neither this view nor the box is touched again.
    QPointer<FormView> self(this);
    if (tb->KeyPress) P().Dispatch(*form, [tb, &k] { tb->KeyPress(k); });
    if (!self || !form || !form->Loaded()) return true;
    if (k == 0) return true;  // the handler discarded it
    QWidget* w = WidgetOf(tb);
    if (k >= 32 && tb->MaxLength > 0) {
        int len = int(Q(tb->Text.get()).size());
        if (len - tb->SelLength + 1 > tb->MaxLength) return true;
    }
    if (k != original && k >= 32) {
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            le->insert(CharOf(k));
            return true;
        }
        if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            pe->insertPlainText(CharOf(k));
            return true;
        }
    }
    return false;
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
    if (!form) return false;
    QWidget* w = qobject_cast<QWidget*>(watched);
    // The scrolled text area of a multi-line box stands for the box.
    if (w && w->parentWidget() &&
        (qobject_cast<QPlainTextEdit*>(w->parentWidget()) || qobject_cast<QTextEdit*>(w->parentWidget())))
        w = w->parentWidget();
    Control* c = nullptr;
    for (auto& [ctl, widget] : widgets_)
        if (widget == w) c = const_cast<Control*>(ctl);
    if (!c) return false;
    switch (e->type()) {
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (!P().AcceptsInput(*form)) return true;
        if (me->buttons() == Qt::NoButton && c->MouseMove) P().Post(*form, c->MouseMove);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return !P().AcceptsInput(*form);
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (!P().AcceptsInput(*form)) return true;
        if (HandleAccessKey(ke) || IsAccessKey(ke)) return true;
        if (c->Kind() == ControlKind::TextBox) return HandleTextKey(static_cast<TextBox*>(c), ke);
        return false;
    }
    case QEvent::ShortcutOverride: {
        // Keys the window handles itself must reach it before any shortcut.
        auto* ke = static_cast<QKeyEvent*>(e);
        if ((ke->modifiers() & Qt::AltModifier) || (ke->modifiers() & Qt::ControlModifier)) {
            e->accept();
            return true;
        }
        return false;
    }
    default: return false;
    }
}

bool FormView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && form) {
        auto* he = static_cast<QHelpEvent*>(e);
        Control* c = At(he->pos());
        if (c && !c->ToolTipText.empty()) QToolTip::showText(he->globalPos(), Q(c->ToolTipText), this);
        else QToolTip::hideText();
        return true;
    }
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->modifiers() & Qt::AltModifier) {
            e->accept();
            return true;
        }
    }
    // The user made this window the active one.
    if (e->type() == QEvent::WindowActivate && isWindow() && form) P().UserActivated(*form);
    return QWidget::event(e);
}

void FormView::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (!form) {
        e->accept();
        return;
    }
    // Only a window with a control box closes by the window manager's hand,
    // and not while a modal window stands over it.
    if (form->ControlBox && P().AcceptsInput(*form)) P().Unload(*form);
}

}  // namespace forms::qt
