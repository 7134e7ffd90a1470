#pragma once
// A rich-text document, as the reader gives it, put into a rich-text box.
#include <QTextEdit>

#include "forms/rtf.h"

namespace forms::qt {

void FillDocument(QTextEdit* e, const rtf::Document& doc);

}  // namespace forms::qt
