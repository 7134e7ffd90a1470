#pragma once
// The text of the boxes between the model and the widgets: typed keys as the
// old key event saw them, line ends, and caret positions.
#include <QChar>
#include <QKeyEvent>
#include <QString>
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
// A position in the widget's text (line breaks one character) as a position
// in the model's text (where CR LF counts two, as it did), and back.
int ModelPosition(const TextBox& tb, int viewPos);
int ViewPosition(const TextBox& tb, int modelPos);

}  // namespace forms::qt
