#include "forms/qt/rich_document.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "forms/qt/box_text.h"
#include "forms/qt/qtutil.h"

namespace forms::qt {

namespace {

QTextBlockFormat BlockFormat(const rtf::Paragraph& para) {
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
    return block;
}

bool SameLayout(const rtf::Paragraph& a, const rtf::Paragraph& b) {
    return a.align == b.align && a.leftIndent == b.leftIndent && a.firstIndent == b.firstIndent &&
           a.tabStops == b.tabStops;
}

// What a document costs is mostly in its blocks, a few microseconds and
// several hundred bytes each once laid out. In a long document, paragraphs
// laid out alike follow the one before in its block, after a line break
// (U+2028), which shows, moves the caret and counts as one position just as a
// block's end does. Not where the break would show otherwise: a first line's
// own indent and a justified line need a block of their own.
constexpr std::size_t kGroupedAbove = std::size_t{1} << 20;  // bytes of text
constexpr int kParagraphsPerBlock = 64;
constexpr int kCharsPerBlock = 4096;

bool Groups(const rtf::Paragraph& para) { return para.firstIndent == 0 && para.align != rtf::Alignment::Justify; }

std::size_t TextSize(const rtf::Document& doc) {
    std::size_t n = 0;
    for (const auto& para : doc.paragraphs)
        for (const auto& run : para.runs) n += run.text.size();
    return n;
}

QTextCharFormat CharFormat(const rtf::Format& format) {
    QTextCharFormat fmt;
    Font f{format.font.empty() ? "Times New Roman" : format.font.c_str(), format.size, format.bold, format.italic,
           format.underline};
    fmt.setFont(ToQFont(f));
    if (format.color) fmt.setForeground(ToQColor(*format.color));
    return fmt;
}

// A document uses a handful of formats over and over: each is made once,
// with what the estimate of the document's height wants of its font.
struct Made {
    QTextCharFormat format;
    double charWidth = 0, lineHeight = 0;
};

class CharFormats {
public:
    const Made& Of(const rtf::Format& format) {
        for (auto& [key, made] : made_)
            if (key == format) return made;
        if (made_.size() == kKept) made_.pop_back();
        QTextCharFormat fmt = CharFormat(format);
        QFontMetricsF metrics(fmt.font());
        made_.emplace(made_.begin(), format, Made{fmt, metrics.averageCharWidth(), metrics.lineSpacing()});
        return made_.front().second;
    }

private:
    static constexpr std::size_t kKept = 32;
    std::vector<std::pair<rtf::Format, Made>> made_;
};

// Qt lays a document out as one page 2^23 pixels tall (INT_MAX / 256, in
// its 26.6 fixed point): a line below it lands in the wrong place, and where
// the layout reaches it a step at a time, between events, the step never
// ends. The box stops at half that, by an estimate of each paragraph's height
// from its fonts' average widths and line spacing, with some room for words
// that wrap early; the disc's jokes come out at three quarters of it.
constexpr double kTallestShown = double(1 << 22);

double EstimatedHeight(const rtf::Paragraph& para, CharFormats& formats, double width, std::size_t& chars) {
    double lineWidth = 0, lineHeight = formats.Of(rtf::Format{}).lineHeight;
    int breaks = 0;
    chars = 0;
    for (const auto& run : para.runs) {
        const Made& made = formats.Of(run.format);
        breaks += int(std::count(run.text.begin(), run.text.end(), '\n'));
        lineWidth += double(run.text.size()) * made.charWidth;
        lineHeight = std::max(lineHeight, made.lineHeight);
        chars += run.text.size();
    }
    // Of a paragraph too long to show whole, only its start is laid out.
    if (chars > std::size_t(kLongestShownLine)) lineWidth *= double(kLongestShownLine) / double(chars);
    return (breaks + std::max(1.0, std::ceil(lineWidth * 1.15 / width))) * lineHeight;
}

}  // namespace

bool FillDocument(QTextEdit* e, const rtf::Document& doc) {
    // Built away from the box and handed to it whole: a document the box
    // shows is laid out again at each paragraph put into it, while a new one
    // is laid out once, the part in sight first.
    auto* built = new QTextDocument(e);
    built->setUndoRedoEnabled(false);
    built->setDefaultFont(e->document()->defaultFont());
    QTextOption option = e->document()->defaultTextOption();
    option.setTabStopDistance(Px(Twips(doc.defaultTab)));
    built->setDefaultTextOption(option);
    QTextCursor cur(built);
    // One edit: outside one the cursor lays out its block again after each
    // insertion, to know where it stands.
    cur.beginEditBlock();
    CharFormats formats;
    // Text of one format goes in at once, as far as its block goes.
    QString pending;
    const rtf::Format* pendingFormat = nullptr;
    auto flush = [&] {
        if (pending.isEmpty()) return;
        cur.insertText(pending, pendingFormat ? formats.Of(*pendingFormat).format : cur.charFormat());
        pending.clear();
    };
    QTextBlockFormat block;
    const rtf::Paragraph* previous = nullptr;
    const bool grouping = TextSize(doc) > kGroupedAbove;
    int inBlock = 0;
    qsizetype chars = 0;
    // A box that does not wrap has a line for each line break.
    const double width = e->lineWrapMode() == QTextEdit::NoWrap
                             ? std::numeric_limits<double>::infinity()
                             : std::max(16, e->contentsRect().width() - e->verticalScrollBar()->sizeHint().width());
    double height = 0;
    std::size_t shown = 0;
    bool cut = false;  // the last paragraph shown shows only its start
    for (const auto& para : doc.paragraphs) {
        // A paragraph is laid out whole, at some seconds a megabyte: one
        // too long shows its start, and ends what the box shows.
        std::size_t length = 0;
        height += EstimatedHeight(para, formats, width, length);
        if (height > kTallestShown) break;
        bool same = previous && SameLayout(para, *previous);
        if (!same) block = BlockFormat(para);
        if (!previous) {
            cur.setBlockFormat(block);
        } else if (grouping && same && Groups(para) && inBlock < kParagraphsPerBlock && chars < kCharsPerBlock) {
            // In the format of the text before it, as a block's end would be.
            pending += QChar(QChar::LineSeparator);
        } else {
            flush();
            cur.insertBlock(block);
            inBlock = 0;
            chars = 0;
        }
        ++inBlock;
        previous = &para;
        qsizetype room = kLongestShownLine;
        for (const auto& run : para.runs) {
            if (pendingFormat && !(run.format == *pendingFormat)) flush();
            pendingFormat = &run.format;
            qsizetype from = pending.size();
            QString text = Q(run.text);
            if (text.size() > room) {
                qsizetype end = room;
                if (end > 0 && text.at(end - 1).isHighSurrogate()) --end;  // a character shows whole or not at all
                text.truncate(end);
                cut = true;
            }
            room -= text.size();
            pending += text;
            for (qsizetype i = from; i < pending.size(); ++i)
                if (pending[i] == QLatin1Char('\n')) pending[i] = QChar(QChar::LineSeparator);
            chars += pending.size() - from;
            if (cut) break;
        }
        if (cut) break;
        ++shown;
    }
    flush();
    cur.endEditBlock();
    if (cut)
        std::fprintf(stderr,
                     "rich-text box: shows %zu of %zu paragraphs, paragraph %zu is too long to lay out and shows "
                     "only its start\n",
                     shown, doc.paragraphs.size(), shown + 1);
    else if (shown < doc.paragraphs.size())
        std::fprintf(stderr, "rich-text box: shows %zu of %zu paragraphs, the rest is too long to lay out\n", shown,
                     doc.paragraphs.size());
    built->setUndoRedoEnabled(true);
    QPointer<QTextDocument> old = e->document();
    e->setDocument(built);
    if (old && old->parent() == e) delete old;
    e->moveCursor(QTextCursor::Start);
    e->verticalScrollBar()->setValue(0);
    return shown == doc.paragraphs.size();
}

}  // namespace forms::qt
