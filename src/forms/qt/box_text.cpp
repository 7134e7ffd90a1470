#include "forms/qt/box_text.h"

#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "forms/codepage.h"
#include "forms/qt/qtutil.h"

namespace forms::qt {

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
    // A character beyond U+FFFF comes as two units in one key.
    QString t = e->text();
    if (t.isEmpty()) return 0;
    char32_t c = t.size() > 1 && t[0].isHighSurrogate() && t[1].isLowSurrogate()
                     ? QChar::surrogateToUcs4(t[0], t[1]) : t[0].unicode();
    if (!QChar::isPrint(c)) return 0;
    return c > 0xFFFF ? '?' : CodeOf(QChar(c));
}

QString ForWidget(const TextBox& tb, const std::string& s) {
    QString q = Q(s);
    if (!tb.MultiLine) return q;
    // CR LF and a lone CR become one line break, in one pass: replacing them
    // one by one moves the rest of a long text each time.
    QChar* d = q.data();
    qsizetype n = q.size(), w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        if (d[r] == QLatin1Char('\r')) {
            d[w++] = QLatin1Char('\n');
            if (r + 1 < n && d[r + 1] == QLatin1Char('\n')) ++r;
        } else {
            d[w++] = d[r];
        }
    }
    q.truncate(w);
    return q;
}

namespace {

// What a document costs is mostly in its blocks, a few microseconds and a few
// hundred bytes each, so a long text goes in with its lines in groups, a group
// to a block, the lines inside it broken by U+2028. That break shows, moves
// the caret and counts as a position just as a block's end does, and the
// widget's text gives it back as a line break.
constexpr qsizetype kGroupedAbove = qsizetype{1} << 20;  // characters
constexpr int kLinesPerBlock = 64;
constexpr qsizetype kCharsPerBlock = 4096;

// Groups the lines of a long text in place; the number of lines of each block.
std::vector<int> GroupLines(QString& text) {
    std::vector<int> lines;
    int inBlock = 1;
    qsizetype chars = 0;
    for (QChar& c : text) {
        if (c != QLatin1Char('\n')) {
            ++chars;
        } else if (inBlock < kLinesPerBlock && chars < kCharsPerBlock) {
            c = QChar(QChar::LineSeparator);
            ++inBlock;
        } else {
            lines.push_back(inBlock);
            inBlock = 1;
            chars = 0;
        }
    }
    lines.push_back(inBlock);
    return lines;
}

}  // namespace

bool ShowPlainText(QPlainTextEdit* e, QString text) {
    // The box lays a line out whole as it comes into sight: a line longer
    // than it can take is shown up to there, and ends what the box shows.
    const qsizetype length = text.size();
    qsizetype lineStart = 0;
    long long line = 1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != QLatin1Char('\n')) continue;
        if (i - lineStart > kLongestShownLine) {
            qsizetype cut = lineStart + kLongestShownLine;
            if (text.at(cut - 1).isHighSurrogate()) --cut;  // a character is shown whole or not at all
            text.truncate(cut);
            std::fprintf(stderr,
                         "text box: shows %lld of %lld characters, line %lld is too long to lay out and shows "
                         "only its start\n",
                         static_cast<long long>(cut), static_cast<long long>(length), line);
            break;
        }
        lineStart = i + 1;
        ++line;
    }
    const bool whole = text.size() == length;
    std::vector<int> grouped;
    if (text.size() > kGroupedAbove) grouped = GroupLines(text);
    // Filled away from the box and handed to it whole: the box lays out its
    // own document again at each line put into it.
    auto* doc = new QTextDocument(e);
    doc->setDefaultFont(e->document()->defaultFont());
    bool undo = e->document()->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->setPlainText(text);
    doc->setUndoRedoEnabled(undo);
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    QPointer<QTextDocument> old = e->document();
    e->setDocument(doc);
    if (old && old->parent() == e) delete old;
    // The box counts a block as one line until it lays it out; the scroll
    // bar wants the true count from the start.
    if (!grouped.empty()) {
        auto count = grouped.begin();
        for (QTextBlock b = doc->begin(); b.isValid() && count != grouped.end(); b = b.next()) b.setLineCount(*count++);
    }
    return whole;
}

std::string FromWidget(const TextBox& tb, const QString& q) {
    if (!tb.MultiLine) return q.toStdString();
    // Each line break becomes CR LF, in one pass over the UTF-8: the widget's
    // text may be a long file.
    auto separator = [](QChar c) { return c == QChar::ParagraphSeparator || c == QChar::LineSeparator; };
    QString text = q;
    if (std::any_of(q.cbegin(), q.cend(), separator))
        for (QChar& c : text)
            if (separator(c)) c = QLatin1Char('\n');
    QByteArray utf8 = text.toUtf8();
    std::string out;
    out.reserve(std::size_t(utf8.size()) + std::size_t(utf8.count('\n')));
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!nl) nl = end;
        out.append(p, std::size_t(nl - p));
        if (nl < end) out += "\r\n";
        p = nl + 1;
    }
    return out;
}

namespace {

// Walks the model's text (UTF-8) as the widget counts it (UTF-16 units, a
// CR LF one line break) until it reaches a widget position or a model
// position, and tells both where it stopped. Only the part before the
// position is walked, plain ASCII eight bytes at a time: the caret of a long
// text is placed this way at each move.
struct Walked {
    int view = 0, model = 0;
    std::size_t byte = 0;
};

Walked Walk(const std::string& m, int viewTo, int modelTo, Walked w = {}) {
    std::size_t& i = w.byte;
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    while (i < m.size() && w.view < viewTo && w.model < modelTo) {
        while (i + 8 <= m.size() && std::min(viewTo - w.view, modelTo - w.model) >= 8) {
            std::uint64_t x;
            std::memcpy(&x, m.data() + i, 8);
            std::uint64_t cr = x ^ (kOnes * '\r');
            if ((x & kHighs) || ((cr - kOnes) & ~cr & kHighs)) break;  // a byte above ASCII, or a CR
            i += 8;
            w.view += 8;
            w.model += 8;
        }
        if (i >= m.size() || w.view >= viewTo || w.model >= modelTo) break;
        unsigned char b = static_cast<unsigned char>(m[i]);
        if (b == '\r' && i + 1 < m.size() && m[i + 1] == '\n') {
            i += 2;
            w.model += 2;
            ++w.view;
            continue;
        }
        std::size_t len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        int units = len == 4 ? 2 : 1;
        i += len;
        w.model += units;
        w.view += units;
    }
    return w;
}

// A piece of the model's text as the widget shows it: each line end, of
// whatever kind, one line break.
QString AsShown(const std::string& m, std::size_t from, std::size_t to) {
    QString q = QString::fromUtf8(m.data() + from, qsizetype(to - from));
    QString out;
    out.reserve(q.size());
    for (qsizetype i = 0; i < q.size(); ++i) {
        if (q[i] == QLatin1Char('\r')) {
            out += QLatin1Char('\n');
            if (i + 1 < q.size() && q[i + 1] == QLatin1Char('\n')) ++i;
        } else {
            out += q[i];
        }
    }
    return out;
}

}  // namespace

int ModelPosition(const TextBox& tb, int viewPos) {
    if (!tb.MultiLine) return viewPos;
    return Walk(tb.Text.get(), viewPos, INT_MAX).model;
}

int ViewPosition(const TextBox& tb, int modelPos) {
    if (!tb.MultiLine) return modelPos;
    return Walk(tb.Text.get(), INT_MAX, modelPos).view;
}

std::optional<ModelEdit> EditOf(const TextBox& tb, QTextDocument& doc, int position, int removed, int added) {
    const std::string& m = tb.Text.get();
    // The document may count its own last block end in a change (typing into
    // an empty one reports one character removed and two added): the text
    // is what lies before it.
    const int length = doc.characterCount() - 1;
    const int oldLength = length - added + removed;
    position = std::clamp(position, 0, std::min(length, oldLength));
    added = std::min(added, length - position);
    removed = std::min(removed, oldLength - position);

    QTextCursor cur(&doc);
    cur.setPosition(position);
    cur.setPosition(position + added, QTextCursor::KeepAnchor);
    QString now = cur.selectedText();
    for (QChar& c : now)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');

    Walked from = Walk(m, position, INT_MAX);
    Walked to = Walk(m, position + removed, INT_MAX, from);
    // The change may be reported wider than it was (a format, a whole
    // block): what reads the same at its two ends is left as it stands.
    QString before = AsShown(m, from.byte, to.byte);
    qsizetype same = 0;
    while (same < before.size() && same < now.size() && before[same] == now[same]) ++same;
    if (same > 0 && now[same - 1].isHighSurrogate()) --same;
    qsizetype sameEnd = 0;
    while (sameEnd < before.size() - same && sameEnd < now.size() - same &&
           before[before.size() - 1 - sameEnd] == now[now.size() - 1 - sameEnd])
        ++sameEnd;
    if (sameEnd > 0 && now[now.size() - sameEnd].isLowSurrogate()) --sameEnd;
    if (same == before.size() && same == now.size()) return std::nullopt;
    from = Walk(m, position + int(same), INT_MAX, from);
    to = Walk(m, position + int(before.size() - sameEnd), INT_MAX, from);

    ModelEdit edit{from.byte, to.byte - from.byte, {}};
    // Only what the user typed is new; a line break typed is CR LF. The
    // piece is converted whole: a character beyond U+FFFF is two units here.
    for (char c : now.mid(same, now.size() - same - sameEnd).toStdString()) {
        if (c == '\n') edit.added += "\r\n";
        else edit.added += c;
    }
    // A deletion that brings a lone CR and a lone LF together would make
    // them one line end where the box shows two: the CR gets its own LF.
    if (edit.added.empty() && edit.at > 0 && m[edit.at - 1] == '\r' && edit.at + edit.removed < m.size() &&
        m[edit.at + edit.removed] == '\n')
        edit.added.push_back('\n');
    return edit;
}

ModelEdit EditOfInsert(const TextBox& tb, int from, int to, const QString& text) {
    const std::string& m = tb.Text.get();
    Walked a = Walk(m, from, INT_MAX);
    Walked b = Walk(m, to, INT_MAX, a);
    ModelEdit edit{a.byte, b.byte - a.byte, {}};
    const std::string added = WithLineBreaks(text).toStdString();
    edit.added.reserve(added.size());
    for (char c : added) {
        if (c == '\n') edit.added += "\r\n";
        else edit.added += c;
    }
    return edit;
}

QString WithLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : text)
        if (c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

QString CutToFit(const QString& text, qsizetype room) {
    qsizetype i = 0, used = 0;
    while (i < text.size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype takes = pair || text[i] == QLatin1Char('\n') ? 2 : 1;
        if (used + takes > room) break;
        used += takes;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

QString WithoutHalfCharacters(const QString& text, int& caret) {
    QString out;
    out.reserve(text.size());
    const int before = caret;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.isSurrogate()) {
            if (i < before) --caret;
        } else {
            out += c;
        }
    }
    return out;
}

qsizetype Utf16Length(const std::string& utf8) {
    qsizetype n = 0;
    for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) n += (b & 0xF8) == 0xF0 ? 2 : 1;
    }
    return n;
}

}  // namespace forms::qt
