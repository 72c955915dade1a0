#pragma once

// The fields a block and its snippet share, copied either way: what a block's editor window
// writes back, and what a floating block shows it. Alike for a snippet, a block inside the
// text and a floating one (any type with the snippet's fields); the id and the language are
// left to the caller.
template<class To, class From> void copySnippetFields(To &to, const From &from)
{
    to.title = from.title;
    to.code = from.code;
    to.wrapLines = from.wrapLines;
    to.showLineNumbers = from.showLineNumbers;
    to.tabSize = from.tabSize;
    to.codeTheme = from.codeTheme;
    to.richTextData = from.richTextData;
    to.richTextBaseColorHex = from.richTextBaseColorHex;
}
