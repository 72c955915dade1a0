#pragma once

#include "model/codeblocks/CodeSnippet.h"

// What a block's editor window writes back, alike for a block inside the text and a floating
// one (any type with the snippet's fields); the language is left to the caller.
template<class Block>
void takeEditedFields(Block &block, const CodeSnippet &edited)
{
    block.title = edited.title;
    block.code = edited.code;
    block.wrapLines = edited.wrapLines;
    block.showLineNumbers = edited.showLineNumbers;
    block.tabSize = edited.tabSize;
    block.codeTheme = edited.codeTheme;
    block.richTextData = edited.richTextData;
    block.richTextBaseColorHex = edited.richTextBaseColorHex;
}
