#pragma once
// The text of the boxes between the model and the widgets: typed keys as the
// old key event saw them, line ends, and caret positions.
#include <QChar>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "forms/controls.h"

namespace forms::qt {

// Windows-1252 code of a typed character; '?' when the code page has none.
int CodeOf(QChar ch);
QString CharOf(int code);
// The character a key types, as the old key event saw it; 0 for keys that
// type none (Delete, the arrows, Home, End...), which the box handles itself.
int KeyAsciiOf(const QKeyEvent* e);
// Multi-line boxes show line breaks as the widget wants them; the model keeps
// the text as it was read or typed, with CR LF between typed lines.
QString ForWidget(const TextBox& tb, const std::string& s);
std::string FromWidget(const TextBox& tb, const QString& q);
// The longest line, in characters, that a box shows: Qt lays out a line (a
// paragraph) whole, at some seconds a megabyte.
constexpr qsizetype kLongestShownLine = qsizetype{1} << 16;
// Puts a text, as ForWidget gives it, into a multi-line box in place of its
// own, laid out once; the caret goes to the start. False when the text had a
// line too long to show: the box shows the text up to the start of that line
// and the line's first kLongestShownLine characters.
bool ShowPlainText(QPlainTextEdit* e, QString text);
// A position in the widget's text (line breaks one character) as a position
// in the model's text (where CR LF counts two, as it did), and back.
int ModelPosition(const TextBox& tb, int viewPos);
int ViewPosition(const TextBox& tb, int modelPos);
// A change of a multi-line box's document, as the document reports it
// (position, characters removed and added), as a change of the model's
// bytes: only what was typed, deleted or pasted, so every line end around it
// stays as it was read. None when the text reads the same as before.
struct ModelEdit {
    std::size_t at = 0, removed = 0;
    std::string added;
};
std::optional<ModelEdit> EditOf(const TextBox& tb, QTextDocument& doc, int position, int removed, int added);
// Text that comes in by paste or drop over the widget's positions from and
// to of a multi-line box, as a change of the model's bytes: each line end of
// whatever kind a CR LF, as typed.
ModelEdit EditOfInsert(const TextBox& tb, int from, int to, const QString& text);
// Line ends of any kind (CR LF, CR, LF, the paragraph and line separators)
// as one line break each, as a box takes them in.
QString WithLineBreaks(QString text);
// The characters of a text that fit in `room` positions of a text box, where
// a line break takes two (a CR LF) and a character beyond U+FFFF two; such a
// character is taken whole or not at all.
QString CutToFit(const QString& text, qsizetype room);
// A text without the halves of characters beyond U+FFFF that stand alone
// in it; `caret` moves with what is taken out before it.
QString WithoutHalfCharacters(const QString& text, int& caret);
// The length of UTF-8 text in the units Qt counts (a character beyond U+FFFF
// two), without converting it.
qsizetype Utf16Length(const std::string& utf8);

// A box's widget that hands the text of a paste or a drop to the view first,
// and asks it for the text of a copy. The view's insert hook gives back what
// the widget is to insert itself, or nothing when it took the text in another
// way; the selection hook gives the selected text where the view knows better
// than the widget (a text shown only in part), or nothing.
template <class Edit>
class Box : public Edit {
public:
    using Edit::Edit;
    std::function<std::optional<QString>(const QString&)> insert;
    std::function<std::optional<QString>()> selection;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        // An empty clipboard (no program holds it) brings data of no format
        // at all, which the toolkit's own insertion reads past the end of.
        if (source->formats().isEmpty()) return;
        if (!insert || !source->hasText()) return Edit::insertFromMimeData(source);
        const QString text = source->text();
        std::optional<QString> kept = insert(text);
        if (!kept) return;
        if (*kept == text) return Edit::insertFromMimeData(source);
        QMimeData plain;
        plain.setText(*kept);
        Edit::insertFromMimeData(&plain);
    }
    QMimeData* createMimeDataFromSelection() const override {
        if (selection)
            if (std::optional<QString> text = selection()) {
                auto* data = new QMimeData;
                data->setText(*text);
                return data;
            }
        return Edit::createMimeDataFromSelection();
    }
};

}  // namespace forms::qt
