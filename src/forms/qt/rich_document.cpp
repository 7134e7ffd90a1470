#include "forms/qt/rich_document.h"

#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include "forms/qt/qtutil.h"

namespace forms::qt {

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

}  // namespace forms::qt
