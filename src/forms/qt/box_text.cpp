#include "forms/qt/box_text.h"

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
    QString t = e->text();
    if (t.isEmpty() || !t[0].isPrint()) return 0;
    return CodeOf(t[0]);
}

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

}  // namespace forms::qt
