/*
 * Three-way merging, so that the user's edits and changes made elsewhere can both survive. On a
 * save, mergedSnippet lays the edits over the current version and advancedBaseline records them as
 * handed over. adoptOutsideChange works the other way and lets an outside version into the
 * editor's copies. They share one field list and treat code and rich text as a unit.
 */
#include "objects/code/viewer/CodeBlockViewerState.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/values/text/TextCharacters.h"

namespace {

// The fields merged one by one; code and rich text form one more group, taken as a whole.
template <typename Visit>
void forEachMergedField(Visit &&visit)
{
    // A field missing here is not compared on its own, so an edit to it alone would not reach the
    // owner.
    visit(&CodeSnippet::title);
    visit(&CodeSnippet::language);
    visit(&CodeSnippet::wrapLines);
    visit(&CodeSnippet::showLineNumbers);
    visit(&CodeSnippet::tabSize);
    visit(&CodeSnippet::codeTheme);
}

bool sameContent(const CodeSnippet &a, const CodeSnippet &b)
{
    return a.code == b.code && a.richTextData == b.richTextData;
}

void takeContent(CodeSnippet &to, const CodeSnippet &from)
{
    to.code = from.code;
    to.richTextData = from.richTextData;
}

} // namespace

QString CodeBlockViewerState::truncatedTitle(const QString &title)
{
    return TextCharacters::leadingGraphemes(title, maximumTitleLength);
}

CodeSnippet CodeBlockViewerState::normalizedForEditing(const CodeSnippet &snippet)
{
    CodeSnippet normalized = snippet;
    if (!snippet.title || snippet.title->trimmed().isEmpty())
        normalized.title.reset();
    else
        normalized.title = truncatedTitle(*snippet.title);
    if (!snippet.isTextBlock()) {
        normalized.language = CodeBlockLanguages::explicitLanguage(snippet.language);
        normalized.richTextData.reset();
    }
    return normalized;
}

CodeSnippet CodeBlockViewerState::mergedSnippet(const CodeSnippet &edited, const CodeSnippet &base,
                                                const CodeSnippet &current)
{
    CodeSnippet result = current;
    // With a base tab size of 4, an edit still at 4 leaves a current 2 alone, while an edit to 8
    // replaces it.
    forEachMergedField([&](auto field) {
        if (!(edited.*field == base.*field))
            result.*field = edited.*field;
    });
    if (!sameContent(edited, base)) {
        takeContent(result, edited);
        // Not compared by itself: the colour goes along only when the content changed.
        result.richTextBaseColorHex = edited.richTextBaseColorHex;
    }
    return result;
}

CodeSnippet CodeBlockViewerState::advancedBaseline(const CodeSnippet &base,
                                                   const CodeSnippet &edited)
{
    CodeSnippet advanced = base;
    forEachMergedField([&](auto field) { advanced.*field = edited.*field; });
    takeContent(advanced, edited);
    return advanced;
}

void CodeBlockViewerState::adoptOutsideChange(const CodeSnippet &incoming, CodeSnippet &working,
                                              CodeSnippet &baseline, CodeSnippet &seeded)
{
    // A value that matches neither test is left alone with its old baseline: with base 4, working
    // 8 and incoming 2 nothing moves, and a later merge still sees 8 as an edit.
    const auto adopt = [](const auto &in, auto &work, auto &base, auto &seed) {
        if (in == work) {
            base = in;
        } else if (work == base) {
            // Tested before the baseline moves: a seeded value that already differs from the
            // baseline keeps its own.
            if (seed == base)
                seed = in;
            work = in;
            base = in;
        }
    };
    forEachMergedField(
        [&](auto field) { adopt(incoming.*field, working.*field, baseline.*field, seeded.*field); });
    // Adopted as a pair, so code from one version is not joined to rich text from another.
    struct Content
    {
        QString code;
        std::optional<QByteArray> rich;
        bool operator==(const Content &) const = default;
    };
    const auto content = [](const CodeSnippet &s) { return Content{s.code, s.richTextData}; };
    Content work = content(working), base = content(baseline), seed = content(seeded);
    adopt(content(incoming), work, base, seed);
    const auto put = [](CodeSnippet &to, const Content &from) {
        to.code = from.code;
        to.richTextData = from.rich;
    };
    put(working, work);
    put(baseline, base);
    put(seeded, seed);
}
