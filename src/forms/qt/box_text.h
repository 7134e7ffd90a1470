#pragma once
// The text of the boxes between the model and the widgets: typed keys as the
// old key event saw them, line ends, and caret positions.
#include <QChar>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <cstddef>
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

}  // namespace forms::qt
