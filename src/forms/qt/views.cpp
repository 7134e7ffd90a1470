#include "forms/qt/views.h"

#include <QApplication>
#include <QMenuBar>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextCursor>
#include <QTextCharFormat>
#include <QTextBlockFormat>
#include <QToolTip>
#include <cmath>

#include "forms/files.h"
#include "forms/hittest.h"
#include "forms/program.h"
#include "forms/qt/qtutil.h"
#include "forms/view.h"
#include "forms/wrap.h"

namespace forms::qt {

namespace {

// The room a menu bar took in the old container.
constexpr Twips kMenuBarHeight = 255;

std::map<const Form*, FormView*> views;
std::map<const Form*, FrameWindow*> frames;  // windows shown in a frame with a menu bar

Program& P() { return Program::Current(); }

QPointF ModelPoint(QPointF px) { return {px.x() * kTwipsPerPixel, px.y() * kTwipsPerPixel}; }

QRectF PxRect(const RectT& r) { return {Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height)}; }

// Windows-1252 code of a typed character; '?' when the code page has none.
int CodeOf(QChar ch) {
    if (ch.unicode() < 0x80) return ch.unicode();
    auto b = ToCp1252(QString(ch).toStdString());
    if (!b || b->size() != 1) return '?';
    return static_cast<unsigned char>((*b)[0]);
}

QString CharOf(int code) {
    std::string b(1, static_cast<char>(code));
    return QString::fromStdString(FromCp1252(b));
}

// The character a key types, as the old key event saw it; 0 for keys that
// type none (Delete, the arrows, Home, End...), which the box handles itself.
int KeyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    if (e->modifiers() & Qt::AltModifier) return 0;
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    QString t = e->text();
    if (t.isEmpty() || !t[0].isPrint()) return 0;
    return CodeOf(t[0]);
}

// Multi-line boxes show line breaks as the widget wants them; the model keeps
// the text as it was read or typed, with CR LF between typed lines.
QString ForWidget(const TextBox& tb, const std::string& s) {
    QString q = Q(s);
    if (tb.MultiLine) {
        q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        q.replace(QChar('\r'), QChar('\n'));
    }
    return q;
}

std::string FromWidget(const TextBox& tb, const QString& q) {
    if (!tb.MultiLine) return q.toStdString();
    QString t = q;
    t.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t.toStdString();
}

// A position in the widget's text (line breaks one character) as a position
// in the model's text (where CR LF counts two, as it did).
int ModelPosition(const TextBox& tb, int viewPos) {
    if (!tb.MultiLine) return viewPos;
    QString m = Q(tb.Text.get());
    int view = 0, i = 0;
    while (i < m.size() && view < viewPos) {
        if (m[i] == '\r' && i + 1 < m.size() && m[i + 1] == '\n') i += 2;
        else ++i;
        ++view;
    }
    return i;
}

// A position in the model's text as a position in the widget's text.
int ViewPosition(const TextBox& tb, int modelPos) {
    if (!tb.MultiLine) return modelPos;
    QString m = Q(tb.Text.get());
    int view = 0, i = 0;
    while (i < m.size() && i < modelPos) {
        if (m[i] == '\r' && i + 1 < m.size() && m[i + 1] == '\n') i += 2;
        else ++i;
        ++view;
    }
    return view;
}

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

// A document as the rich-text reader gives it, in the widget's terms.
void FillDocument(QTextEdit* e, const rtf::Document& doc) {
    e->clear();
    QTextOption option = e->document()->defaultTextOption();
    option.setTabStopDistance(Px(Twips(doc.defaultTab)));
    e->document()->setDefaultTextOption(option);
    QTextCursor cur(e->document());
    bool first = true;
    for (const auto& para : doc.paragraphs) {
        QTextBlockFormat block;
        switch (para.align) {
        case rtf::Alignment::Left: block.setAlignment(Qt::AlignLeft); break;
        case rtf::Alignment::Center: block.setAlignment(Qt::AlignHCenter); break;
        case rtf::Alignment::Right: block.setAlignment(Qt::AlignRight); break;
        case rtf::Alignment::Justify: block.setAlignment(Qt::AlignJustify); break;
        }
        block.setLeftMargin(std::max(0.0, Px(Twips(para.leftIndent))));
        block.setTextIndent(Px(Twips(para.firstIndent)));
        QList<QTextOption::Tab> tabs;
        for (int stop : para.tabStops) tabs << QTextOption::Tab(Px(Twips(stop)), QTextOption::LeftTab);
        block.setTabPositions(tabs);
        if (first) cur.setBlockFormat(block);
        else cur.insertBlock(block);
        first = false;
        for (const auto& run : para.runs) {
            QTextCharFormat fmt;
            Font f{run.format.font.empty() ? "Times New Roman" : run.format.font.c_str(), run.format.size,
                   run.format.bold, run.format.italic, run.format.underline};
            QFont q = ToQFont(f);
            fmt.setFont(q);
            if (run.format.color) fmt.setForeground(ToQColor(*run.format.color));
            QString text = Q(run.text);
            text.replace(QChar('\n'), QChar(QChar::LineSeparator));
            cur.insertText(text, fmt);
        }
    }
    e->moveCursor(QTextCursor::Start);
    e->verticalScrollBar()->setValue(0);
}

}  // namespace

FormView* ViewOf(const Form* f) {
    auto it = views.find(f);
    return it == views.end() ? nullptr : it->second;
}

QWidget* WindowOf(const Form* f) {
    if (auto it = frames.find(f); it != frames.end()) return it->second;
    FormView* v = ViewOf(f);
    return v ? v->window() : nullptr;
}

FormView::FormView(Form* f, QWidget* parent) : QWidget(parent), form(f) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window takes the keyboard only when the program gives it: a click
    // on a label or on the bare window leaves the focus where it is.
    setFocusPolicy(Qt::NoFocus);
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

void FormView::SyncWidget(Control* c) {
    QWidget* w = WidgetOf(c);
    if (!w) {
        if (c->Kind() == ControlKind::TextBox) {
            auto* tb = static_cast<TextBox*>(c);
            if (tb->MultiLine) {
                auto* e = new QPlainTextEdit(this);
                e->setLineWrapMode(QPlainTextEdit::NoWrap);
                e->setHorizontalScrollBarPolicy(
                    tb->ScrollBars == ScrollBars::Horizontal || tb->ScrollBars == ScrollBars::Both
                        ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                e->setVerticalScrollBarPolicy(
                    tb->ScrollBars == ScrollBars::Vertical || tb->ScrollBars == ScrollBars::Both
                        ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                e->setFrameShape(QFrame::StyledPanel);
                QObject::connect(e, &QPlainTextEdit::textChanged, this, [this, tb, e] {
                    if (pushing_ || !form) return;
                    std::string t = FromWidget(*tb, e->toPlainText());
                    pushedText_[tb] = t;
                    tb->TextEdited(t);
                });
                auto readSelection = [this, tb, e] {
                    if (pushing_ || !form) return;
                    QTextCursor cur = e->textCursor();
                    int a = ModelPosition(*tb, cur.selectionStart());
                    int b = ModelPosition(*tb, cur.selectionEnd());
                    tb->SelStart = a;
                    tb->SelLength = b - a;
                    selSeen_[tb] = {a, b - a};
                };
                QObject::connect(e, &QPlainTextEdit::selectionChanged, this, readSelection);
                QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, this, readSelection);
                e->viewport()->setMouseTracking(true);
                e->viewport()->installEventFilter(this);
                w = e;
            } else {
                auto* e = new QLineEdit(this);
                // A one-line box of the platform writes its line at the top,
                // however high the box is drawn.
                e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                QObject::connect(e, &QLineEdit::textEdited, this, [this, tb](const QString& q) {
                    if (pushing_ || !form) return;
                    std::string t = q.toStdString();
                    pushedText_[tb] = t;
                    tb->TextEdited(t);
                });
                auto readSelection = [this, tb, e] {
                    if (pushing_ || !form) return;
                    tb->SelStart = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
                    tb->SelLength = int(e->selectedText().size());
                    selSeen_[tb] = {tb->SelStart, tb->SelLength};
                };
                QObject::connect(e, &QLineEdit::selectionChanged, this, readSelection);
                QObject::connect(e, &QLineEdit::cursorPositionChanged, this, readSelection);
                w = e;
            }
        } else if (c->Kind() == ControlKind::RichTextBox) {
            auto* rb = static_cast<RichTextBox*>(c);
            auto* e = new QTextEdit(this);
            e->setLineWrapMode(QTextEdit::WidgetWidth);
            QObject::connect(e, &QTextEdit::textChanged, this, [this, rb, e] {
                if (pushing_ || !form || e->isReadOnly()) return;
                QString t = e->toPlainText();
                t.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
                t.replace(QChar(QChar::LineSeparator), QChar('\n'));
                rb->TextEdited(t.toStdString());
            });
            auto readSelection = [this, rb, e] {
                if (pushing_ || !form) return;
                QTextCursor cur = e->textCursor();
                rb->SelStart = cur.selectionStart();
                rb->SelLength = cur.selectionEnd() - cur.selectionStart();
                selSeen_[rb] = {rb->SelStart, rb->SelLength};
            };
            QObject::connect(e, &QTextEdit::selectionChanged, this, readSelection);
            QObject::connect(e, &QTextEdit::cursorPositionChanged, this, readSelection);
            e->viewport()->setMouseTracking(true);
            e->viewport()->installEventFilter(this);
            w = e;
        } else {
            auto* ob = static_cast<OptionButton*>(c);
            auto* r = new QRadioButton(this);
            r->setAutoExclusive(false);
            r->setFocusPolicy(Qt::NoFocus);
            QObject::connect(r, &QRadioButton::clicked, this, [this, ob] {
                if (!form || !P().AcceptsInput(*form)) return;
                P().Post(*form, [ob] { ob->Value = true; });
            });
            w = r;
        }
        w->setMouseTracking(true);
        // A windowed control without a move handler swallows the move: it
        // must not reach the window beneath it.
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
        widgets_[c] = w;
    }
    RectT b = BoundsInForm(*c);
    w->setGeometry(PxI(b.Left), PxI(b.Top), PxI(b.Width), PxI(b.Height));
    w->setEnabled(c->Enabled);
    if (c->Kind() == ControlKind::TextBox) {
        auto* tb = static_cast<TextBox*>(c);
        w->setFont(ToQFont(tb->Font));
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, ToQColor(tb->BackColor));
        pal.setColor(QPalette::Text, ToQColor(tb->ForeColor));
        w->setPalette(pal);
        auto pushed = pushedText_.find(tb);
        bool textPushed = pushed == pushedText_.end() || pushed->second != tb->Text.get();
        if (textPushed) {
            pushing_ = true;
            QString q = ForWidget(*tb, tb->Text.get());
            if (auto* le = qobject_cast<QLineEdit*>(w)) le->setText(q);
            else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->setPlainText(q);
            pushing_ = false;
            pushedText_[tb] = tb->Text.get();
        }
        if (auto* le = qobject_cast<QLineEdit*>(w)) le->setReadOnly(tb->Locked);
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->setReadOnly(tb->Locked);
        // A selection the program set (or the caret at the start, after the
        // program wrote the text) is applied once; afterwards the widget's
        // own caret and selection are the box's.
        std::pair<int, int> sel{tb->SelStart, tb->SelLength};
        if (textPushed || selSeen_[tb] != sel) {
            pushing_ = true;
            if (auto* le = qobject_cast<QLineEdit*>(w)) {
                int n = int(le->text().size());
                int a = std::clamp(sel.first, 0, n), b = std::clamp(sel.first + sel.second, a, n);
                if (b > a) le->setSelection(a, b - a);
                else le->setCursorPosition(a);
            } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
                int n = pe->document()->characterCount() - 1;
                int a = std::clamp(ViewPosition(*tb, sel.first), 0, n);
                int b = std::clamp(ViewPosition(*tb, sel.first + sel.second), a, n);
                QTextCursor cur = pe->textCursor();
                cur.setPosition(a);
                cur.setPosition(b, QTextCursor::KeepAnchor);
                pe->setTextCursor(cur);
                if (textPushed) {
                    pe->horizontalScrollBar()->setValue(0);
                    pe->verticalScrollBar()->setValue(0);
                }
            }
            pushing_ = false;
            selSeen_[tb] = sel;
        }
    } else if (c->Kind() == ControlKind::RichTextBox) {
        auto* rb = static_cast<RichTextBox*>(c);
        auto* e = static_cast<QTextEdit*>(w);
        e->setReadOnly(rb->Locked);
        e->setVerticalScrollBarPolicy(rb->ScrollBars == ScrollBars::Vertical || rb->ScrollBars == ScrollBars::Both
                                          ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        if (richVersion_[rb] != rb->Version) {
            richVersion_[rb] = rb->Version;
            pushing_ = true;
            FillDocument(e, rb->Document);
            pushing_ = false;
        }
        // As for a text box: the program's selection (a word found) is
        // applied once, within the document, then the user's caret rules.
        std::pair<int, int> sel{rb->SelStart, rb->SelLength};
        if (selSeen_[rb] != sel) {
            pushing_ = true;
            int n = e->document()->characterCount() - 1;
            int a = std::clamp(sel.first, 0, n), b = std::clamp(sel.first + sel.second, a, n);
            QTextCursor cur = e->textCursor();
            cur.setPosition(a);
            cur.setPosition(b, QTextCursor::KeepAnchor);
            e->setTextCursor(cur);
            pushing_ = false;
            selSeen_[rb] = sel;
        }
    } else {
        auto* ob = static_cast<OptionButton*>(c);
        auto* r = static_cast<QRadioButton*>(w);
        if (r->text() != Q(ob->Caption)) {
            r->setText(Q(ob->Caption));
            // The access key is the window's to handle, at the moment it is pressed.
            r->setShortcut(QKeySequence());
        }
        r->setFont(ToQFont(ob->Font));
        QString sheet = QStringLiteral("QRadioButton { background-color: %1; color: %2; }")
                            .arg(ToQColor(ob->BackColor).name(), ToQColor(ob->ForeColor).name());
        if (r->styleSheet() != sheet) r->setStyleSheet(sheet);
        r->setChecked(ob->Value.get());
    }
    w->setVisible(c->Visible && (!c->Container() || c->Container()->Visible));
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
        DrawPicture(p, im.Picture, r, im.Stretch);
        if (im.Border) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(r.left(), r.top(), Px(im.ShownWidth()) - 1, Px(im.ShownHeight()) - 1));
        }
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
    // The second press of a double click is no click of its own.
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
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 0px 6px; }"));
    menuBar()->setVisible(false);
}

void FrameWindow::FitClient() {
    if (!area_) return;
    QSize want = area_->viewport()->size();
    for (QObject* o : client->children()) {
        auto* page = dynamic_cast<FormView*>(o);
        if (page && page->isVisibleTo(client)) {
            QRect g = page->geometry();
            want = want.expandedTo(QSize(g.right() + 1, g.bottom() + 1));
        }
    }
    if (client->size() != want) client->resize(want);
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
    if (owner != menuOwner_) {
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
    for (auto& [f, fw] : frames)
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

namespace forms::view {

using namespace forms::qt;

namespace {

Qt::WindowFlags FlagsOf(const Form& f) {
    Qt::WindowFlags flags = f.ShowInTaskbar ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (f.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (f.ControlBox && f.MinButton) flags |= Qt::WindowMinimizeButtonHint;
    if (f.ControlBox && f.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

bool Sizable(const Form& f) {
    return f.BorderStyle == BorderStyle::Sizable || f.BorderStyle == BorderStyle::SizableToolWindow;
}

// What a window's view was last given, so that only the program's own
// changes of place and size reach the window: what the user does to a window
// with the mouse stays the user's.
std::map<const Form*, QRect> placedBefore;

// Returns whether the window came on the screen at this turn.
bool SyncForm(Program& p, Form* f, QRect& before) {
    QWidget* top = nullptr;
    FormView* v = ViewOf(f);
    FrameWindow* frame = frames.count(f) ? frames[f] : nullptr;
    if (f->Kind() == FormKind::Page) {
        Form* c = p.ContainerForm();
        FormView* parent = c ? ViewOf(c) : nullptr;
        if (!v) {
            v = new FormView(f, parent);
            views[f] = v;
        }
        v->setGeometry(PxI(f->Left), PxI(f->Top), PxI(f->ClientWidth()), PxI(f->ClientHeight()));
    } else {
        if (!v) {
            // The container, and a window with menus, stand in a frame with a menu bar.
            if (f->Kind() == FormKind::Container || !f->Menus().empty()) {
                frame = new FrameWindow(f);
                frames[f] = frame;
                v = frame->client;
                frame->setWindowFlags(f->Kind() == FormKind::Container ? Qt::Window : FlagsOf(*f));
            } else {
                v = new FormView(f, nullptr);
                v->setWindowFlags(FlagsOf(*f));
            }
            views[f] = v;
        }
        top = frame ? static_cast<QWidget*>(frame) : v;
        if (f->Kind() == FormKind::Container) {
            Form* menuPage = nullptr;
            for (Form* g : p.LoadedForms())
                if (g->Kind() == FormKind::Page && g->Visible && !g->Menus().empty()) menuPage = g;
            frame->ShowMenusOf(menuPage);
        } else if (frame) {
            frame->ShowMenusOf(f);
        }
        QSize client(PxI(f->ClientWidth()), PxI(f->ClientHeight()));
        if (before.size() != client) {
            // The container's menu bar takes its room from the pages; a window
            // of its own keeps its client area below its bar.
            QSize outer = client;
            if (frame && f->Kind() != FormKind::Container) outer.rheight() += PxI(kMenuBarHeight);
            if (Sizable(*f) || f->Kind() == FormKind::Container) top->resize(outer);
            else top->setFixedSize(outer);
        }
        QRect placed(PxI(f->Left), PxI(f->Top), client.width(), client.height());
        if (placed.topLeft() != before.topLeft() || !before.isValid()) top->move(placed.topLeft());
        before = placed;
        if (top->windowTitle() != Q(f->Caption)) top->setWindowTitle(Q(f->Caption));
        if (!f->Icon.Empty() && top->windowIcon().isNull()) {
            QPixmap pm(32, 32);
            pm.fill(Qt::transparent);
            QPainter painter(&pm);
            DrawPicture(painter, f->Icon, QRectF(0, 0, 32, 32), true);
            painter.end();
            top->setWindowIcon(QIcon(pm));
        }
    }
    v->SyncFromModel();
    QWidget* shown = top ? top : v;
    bool visible = f->Visible && !p.Ending();
    bool cameOn = false;
    if (visible && !shown->isVisible()) {
        if (f->Kind() == FormKind::TopLevel)
            shown->setWindowModality(p.IsModal(*f) ? Qt::ApplicationModal : Qt::NonModal);
        shown->show();
        cameOn = true;
        // The offscreen platform (tests) has no stacking of its own to change.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            if (f->Kind() == FormKind::Page) v->raise();
            if (top) {
                top->raise();
                top->activateWindow();
            }
        }
    } else if (!visible && shown->isVisible()) {
        shown->hide();
    }
    return cameOn;
}

}  // namespace

void Sync(Program& p) {
    std::vector<FormView*> cameOn;
    for (Form* f : p.LoadedForms())
        if (SyncForm(p, f, placedBefore[f])) cameOn.push_back(ViewOf(f));
    for (auto& [f, frame] : frames) frame->FitClient();
    // A window that came on the screen takes the keyboard, once every other
    // window that went has gone (a hidden page gives its focus away).
    for (FormView* v : cameOn)
        if (v && v->form && v->form->Kind() != FormKind::Container) v->TakeFocus();
}

void ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Detach(Form& f) {
    placedBefore.erase(&f);
    if (auto it = frames.find(&f); it != frames.end()) {
        it->second->form = nullptr;
        it->second->client->form = nullptr;
        it->second->hide();
        it->second->deleteLater();
        frames.erase(it);
        views.erase(&f);
        return;
    }
    if (auto it = views.find(&f); it != views.end()) {
        FormView* v = it->second;
        v->form = nullptr;
        v->hide();
        // A page's widget may belong to a container that is going too.
        v->setParent(nullptr);
        v->deleteLater();
        views.erase(it);
    }
}

}  // namespace forms::view
