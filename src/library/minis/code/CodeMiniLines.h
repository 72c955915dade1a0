#pragma once

#include "model/previews/minis/MiniCodeHighlight.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QList>
#include <QtGui/QTextLayout>

// The code mini's coloured lines as it last built them, kept with the mini's state: a rebuild of
// the same code colours and converts nothing, and its text layout is found at once.
struct CodeMiniLines
{
    MiniCodeHighlight::Key key;
    AttributedText text;
    QList<QTextLayout::FormatRange> formats;
};
