// The windowed controls of a window: text boxes, rich-text boxes and option
// buttons are real widgets, made on first sight and kept in step with the model.
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "forms/program.h"
#include "forms/qt/box_text.h"
#include "forms/qt/qtutil.h"
#include "forms/qt/rich_document.h"
#include "forms/qt/views.h"

namespace forms::qt {

namespace {
Program& P() { return Program::Current(); }

// The height of a box's last line, as laid out; the font's line spacing
// before it is.
double LastLineHeight(QTextEdit* e) {
    QTextLayout* lines = e->document()->lastBlock().layout();
    if (lines && lines->lineCount() > 0) return lines->lineAt(lines->lineCount() - 1).height();
    return QFontMetricsF(e->font()).lineSpacing();
}

// A box one line high writes its line at its top, as the platform's one-line
// boxes do, and any line it scrolls to stands there as the first does: no
// margin above the first line, and below the last just the room that lets it
// scroll to the top, and no further.
void FitOneLine(QTextEdit* e) {
    QTextFrame* root = e->document()->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    const double below = std::max(0.0, std::floor(e->viewport()->height() - LastLineHeight(e)));
    if (f.topMargin() == 0 && f.bottomMargin() == below) return;
    f.setTopMargin(0);
    f.setBottomMargin(below);
    root->setFrameFormat(f);
}

// A box one line high scrolls from line to line, never to part of two: each
// move of its scroll bar goes on, the way it went, to the next line's top,
// and no move goes past the top of its last line.
void KeepWholeLines(QTextEdit* e) {
    auto lineTops = [e] {
        std::vector<int> tops;
        QAbstractTextDocumentLayout* layout = e->document()->documentLayout();
        for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
            QTextLayout* lines = b.layout();
            double top = layout->blockBoundingRect(b).top();
            for (int i = 0; lines && i < lines->lineCount(); ++i)
                tops.push_back(int(std::lround(top + lines->lineAt(i).y())));
        }
        // The first line shows at the top of the box when it is not scrolled.
        int first = tops.empty() ? 0 : tops.front();
        for (int& t : tops) t -= first;
        return tops;
    };
    QScrollBar* bar = e->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, e, [e] { FitOneLine(e); });
    auto last = std::make_shared<int>(bar->value());
    QObject::connect(bar, &QScrollBar::valueChanged, e, [bar, last, lineTops](int value) {
        const std::vector<int> tops = lineTops();
        int to = value;
        if (value > *last) {
            auto it = std::lower_bound(tops.begin(), tops.end(), value);
            to = it != tops.end() ? *it : tops.empty() ? 0 : tops.back();
        } else if (value < *last) {
            auto it = std::upper_bound(tops.begin(), tops.end(), value);
            if (it != tops.begin()) to = *std::prev(it);
        }
        if (!tops.empty()) to = std::min(to, tops.back());
        to = std::clamp(to, bar->minimum(), bar->maximum());
        *last = to;
        if (to != value) bar->setValue(to);
    });
}

// A box that takes no typing; one that shows a text in part still moves
// its caret and selects with the keys (Home brings its view back to the
// start), as a box of the platform that takes no typing did. Set only when
// it changes: each setting starts the caret's blink again.
template <class Edit>
void ReadOnly(Edit* e, bool readOnly, bool keys) {
    Qt::TextInteractionFlags flags = !readOnly ? Qt::TextEditorInteraction
                                     : keys    ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                               : Qt::TextSelectableByMouse;
    if (e->textInteractionFlags() == flags) return;
    e->setReadOnly(readOnly);
    e->setTextInteractionFlags(flags);
}

// A change that would give the widget a line longer than it lays out: the
// block (a line, or a group of a long text's lines) where it starts and the
// one where it ends, with all that comes in.
bool MakesLongLine(const QTextDocument& doc, int from, int to, const QString& text) {
    return text.size() + doc.findBlock(from).length() + doc.findBlock(to).length() > kLongestShownLine;
}

}  // namespace

// Text pasted or dropped into a multi-line box, cut at the box's length
// limit. A text that makes a line too long to lay out is taken into the
// text here, and the box shows it again as it shows a text read from a
// file; in the widget the line would hold the program for seconds at the
// paste, at each key and at each blink of the caret.
std::optional<QString> FormView::InsertIntoText(TextBox* tb, QPlainTextEdit* e, const QString& pasted) {
    if (pushing_ || !form) return pasted;
    QTextCursor cur = e->textCursor();
    const int from = cur.selectionStart(), to = cur.selectionEnd();
    QString text = WithLineBreaks(pasted);
    if (tb->MaxLength > 0) {
        const qsizetype kept = Utf16Length(tb->Text.get()) - (ModelPosition(*tb, to) - ModelPosition(*tb, from));
        text = CutToFit(text, std::max<qsizetype>(0, tb->MaxLength - kept));
    }
    if (!MakesLongLine(*e->document(), from, to, text)) return text;
    const int at = ModelPosition(*tb, from);
    ModelEdit edit = EditOfInsert(*tb, from, to, text);
    tb->TextEdited(edit.at, edit.removed, edit.added);
    tb->SelStart = at + int(Utf16Length(edit.added));
    tb->SelLength = 0;
    // Shown again at the next turn; until then the widget's own changes
    // (the end of a drop's edit) are none of the user's.
    shownVersion_.erase(tb);
    return std::nullopt;
}

std::optional<QString> FormView::InsertIntoRichText(RichTextBox* rb, QTextEdit* e, const QString& pasted) {
    if (pushing_ || !form) return pasted;
    QTextCursor cur = e->textCursor();
    const int from = cur.selectionStart(), to = cur.selectionEnd();
    if (!MakesLongLine(*e->document(), from, to, pasted)) return pasted;
    const QString text = WithLineBreaks(pasted);
    QString whole = Q(rb->Text.get());
    whole.replace(from, to - from, text);
    rb->TextEdited(whole.toStdString());
    rb->SelStart = from + int(text.size());
    rb->SelLength = 0;
    shownVersion_.erase(rb);
    return std::nullopt;
}

QWidget* FormView::MakeWidget(Control* c) {
    QWidget* w = nullptr;
    if (c->Kind() == ControlKind::TextBox) {
        auto* tb = static_cast<TextBox*>(c);
        if (tb->MultiLine) {
            auto* e = new Box<QPlainTextEdit>(this);
            e->insert = [this, tb, e](const QString& text) { return InsertIntoText(tb, e, text); };
            // The widget holds only what it shows of a text shown in part:
            // its copy is the selection of the whole text, as "Copia" is.
            e->selection = [this, tb]() -> std::optional<QString> {
                if (!shownInPart_.count(tb)) return std::nullopt;
                return ForWidget(*tb, tb->SelText());
            };
            e->setLineWrapMode(QPlainTextEdit::NoWrap);
            e->setHorizontalScrollBarPolicy(
                tb->ScrollBars == ScrollBars::Horizontal || tb->ScrollBars == ScrollBars::Both
                    ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            e->setVerticalScrollBarPolicy(
                tb->ScrollBars == ScrollBars::Vertical || tb->ScrollBars == ScrollBars::Both
                    ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            e->setFrameShape(QFrame::StyledPanel);
            auto readSelection = [this, tb, e] {
                if (pushing_ || !form) return;
                QTextCursor cur = e->textCursor();
                // A box that shows only the start of its text, up to the
                // start of a line too long to lay out, ends inside that line:
                // a selection that reaches its end takes in the rest, so that
                // selecting all selects the whole text.
                const int end = e->document()->characterCount() - 1;
                int a = ModelPosition(*tb, cur.selectionStart());
                int b = a;
                if (cur.hasSelection())
                    b = cur.selectionEnd() >= end && shownInPart_.count(tb) ? ModelPosition(*tb, INT_MAX)
                                                                            : ModelPosition(*tb, cur.selectionEnd());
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
            QObject::connect(e, &QLineEdit::textEdited, this, [this, tb, e](const QString& q) {
                if (pushing_ || !form) return;
                // The widget cuts what comes in at its length limit by
                // units: a character beyond U+FFFF cut in half is not taken.
                int caret = e->cursorPosition();
                QString text = WithoutHalfCharacters(q, caret);
                if (text.size() != q.size()) {
                    pushing_ = true;
                    e->setText(text);
                    e->setCursorPosition(caret);
                    pushing_ = false;
                }
                tb->TextEdited(text.toStdString());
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
        auto* e = new Box<QTextEdit>(this);
        e->insert = [this, rb, e](const QString& text) { return InsertIntoRichText(rb, e, text); };
        e->selection = [this, rb]() -> std::optional<QString> {
            if (!shownInPart_.count(rb)) return std::nullopt;
            return Q(rb->Text.get()).mid(rb->SelStart, rb->SelLength);
        };
        auto bar = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
        e->setHorizontalScrollBarPolicy(
            bar(rb->ScrollBars == ScrollBars::Horizontal || rb->ScrollBars == ScrollBars::Both));
        e->setVerticalScrollBarPolicy(
            bar(rb->ScrollBars == ScrollBars::Vertical || rb->ScrollBars == ScrollBars::Both));
        // A box drawn one line high keeps its text on that line, scrolled
        // sideways to the caret as the user types: wrapped, its second line
        // would push the first out of sight.
        QFontMetricsF fm(e->font());
        double room = Px(rb->Height) - 2 * (e->frameWidth() + e->document()->documentMargin());
        bool oneLine = room < 2 * fm.lineSpacing();
        e->setLineWrapMode(oneLine ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
        if (oneLine) {
            FitOneLine(e);
            KeepWholeLines(e);
        }
        QObject::connect(e, &QTextEdit::textChanged, this, [this, rb, e] {
            if (pushing_ || !form || e->isReadOnly() || !shownVersion_.count(rb)) return;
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
            // As in a text box, a selection that reaches the end of a text
            // shown in part takes in the rest.
            if (cur.hasSelection() && cur.selectionEnd() >= e->document()->characterCount() - 1 &&
                shownInPart_.count(rb))
                rb->SelLength = int(Utf16Length(rb->Text.get())) - rb->SelStart;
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
    return w;
}

void FormView::SyncWidget(Control* c) {
    QWidget* w = WidgetOf(c);
    if (!w) w = MakeWidget(c);
    RectT b = BoundsInForm(*c);
    w->setGeometry(PxI(b.Left), PxI(b.Top), PxI(b.Width), PxI(b.Height));
    w->setEnabled(c->Enabled);
    switch (c->Kind()) {
    case ControlKind::TextBox: SyncTextBox(static_cast<TextBox*>(c), w); break;
    case ControlKind::RichTextBox: SyncRichTextBox(static_cast<RichTextBox*>(c), static_cast<QTextEdit*>(w)); break;
    default: SyncOptionButton(static_cast<OptionButton*>(c), static_cast<QRadioButton*>(w)); break;
    }
    w->setVisible(c->Visible && (!c->Container() || c->Container()->Visible));
}

void FormView::SyncTextBox(TextBox* tb, QWidget* w) {
    w->setFont(ToQFont(tb->Font));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, ToQColor(tb->BackColor));
    pal.setColor(QPalette::Text, ToQColor(tb->ForeColor));
    w->setPalette(pal);
    // The text is compared by its version, never whole: it may be a long
    // file, and this runs at every turn of the pump.
    auto shown = shownVersion_.find(tb);
    bool textPushed = shown == shownVersion_.end() || shown->second != tb->Version;
    if (textPushed) {
        pushing_ = true;
        bool whole = true;
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            // What the user's keys, pastes and drops bring into a one-line
            // box is cut at its length limit, as the platform's box did; a
            // longer text that the program wrote stays whole. Set with the
            // text only: the widget sets its text again at each new limit,
            // and its caret goes to the end.
            QString text = ForWidget(*tb, tb->Text.get());
            le->setMaxLength(int(std::max<qsizetype>(tb->MaxLength > 0 ? tb->MaxLength : 32767, text.size())));
            le->setText(text);
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            whole = ShowPlainText(pe, ForWidget(*tb, tb->Text.get()));
            WatchEdits(tb, pe);
        }
        pushing_ = false;
        shownVersion_[tb] = tb->Version;
        if (whole) shownInPart_.erase(tb);
        else shownInPart_.insert(tb);
    }
    bool locked = tb->Locked || shownInPart_.count(tb);
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
        le->setReadOnly(locked);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        ReadOnly(pe, locked, shownInPart_.count(tb) > 0);
    }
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
                pe->ensureCursorVisible();
            }
        }
        pushing_ = false;
        selSeen_[tb] = sel;
    }
}

void FormView::WatchEdits(TextBox* tb, QPlainTextEdit* e) {
    QTextDocument* doc = e->document();
    QObject::connect(doc, &QTextDocument::contentsChange, this, [this, tb, e, doc](int at, int removed, int added) {
        if (pushing_ || !form) return;
        // The change is taken into the text where it happened: the text
        // keeps its line ends as it read them, and a long text is not
        // rebuilt at each key.
        auto shown = shownVersion_.find(tb);
        if (shown == shownVersion_.end()) return;  // the text took in what came, and is to be shown again
        if (shown->second != tb->Version) {
            tb->TextEdited(FromWidget(*tb, e->toPlainText()));  // the box shows a text the program has replaced
            return;
        }
        if (auto edit = EditOf(*tb, *doc, at, removed, added)) tb->TextEdited(edit->at, edit->removed, edit->added);
    });
}

void FormView::SyncRichTextBox(RichTextBox* rb, QTextEdit* e) {
    if (auto shown = shownVersion_.find(rb); shown == shownVersion_.end() || shown->second != rb->Version) {
        shownVersion_[rb] = rb->Version;
        pushing_ = true;
        bool whole = FillDocument(e, rb->Document);
        if (e->lineWrapMode() == QTextEdit::NoWrap) FitOneLine(e);
        pushing_ = false;
        if (whole) shownInPart_.erase(rb);
        else shownInPart_.insert(rb);
    }
    ReadOnly(e, rb->Locked || shownInPart_.count(rb), shownInPart_.count(rb) > 0);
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
}

void FormView::SyncOptionButton(OptionButton* ob, QRadioButton* r) {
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

}  // namespace forms::qt
