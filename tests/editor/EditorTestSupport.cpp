#include "EditorTestSupport.h"

#include "editor/formatting/TextFormats.h"

QTextCharFormat TextViewFixture::formatAt(qsizetype index) const
{
    return TextFormats::formatAt(*view->document(), index);
}

bool TextViewFixture::has(qsizetype index, TextAttribute key) const
{
    return TextFormats::has(formatAt(index), key);
}

QTextCharFormat EditorFixture::formatAt(qsizetype index) const
{
    return TextFormats::formatAt(*view()->document(), index);
}

bool EditorFixture::has(qsizetype index, TextAttribute key) const
{
    return TextFormats::has(formatAt(index), key);
}
