#pragma once
// A rich-text document, as the reader gives it, put into a rich-text box.
#include <QTextEdit>

#include "forms/rtf.h"

namespace forms::qt {

// Puts a document into a box in place of its own, laid out once; the caret
// goes to the start. False when the document was too long to show whole: the
// box shows its paragraphs up to there, and a line on stderr says so.
bool FillDocument(QTextEdit* e, const rtf::Document& doc);

}  // namespace forms::qt
