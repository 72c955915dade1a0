/*
 * Rewrites markdown marks in a text view into formatting, judging by the text between the start of
 * the line and the caret. applyMarkdownShortcuts tries a keyword between two "!", then closing
 * emphasis marks, then a list token, then heading hashes, and hands a match to the method that
 * edits the document. The emphasis, list and heading edits share one sequence:
 * markdownEditAsOwnStep changes the text, markdownSettleCaret names the step and places the caret,
 * and markdownCloseStep sets the format for further typing and ends the step. That order matters,
 * because the name has to be given while the step is still open.
 */
#include "editor/formatting/MarkdownShortcutTyping.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/FontCommands.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/CaretAfterUndo.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/layout/TextLines.h"
#include "model/keywords/KeywordIndex.h"
#include "model/richtext/MarkdownShortcuts.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <functional>

namespace {

using MarkdownShortcuts::InlineEmphasisKind;
using MarkdownShortcuts::InlineEmphasisMatch;
using MarkdownShortcuts::ListShortcut;

// Strips line breaks from both ends but keeps spaces, so the emphasis detector still sees a space
// right after the caret. The result is a view into the caller's text and must not outlive it.
QStringView markdownTrimmedNewlines(QStringView text)
{
    while (!text.isEmpty() && TextCharacters::isNewline(text.front().unicode()))
        text = text.sliced(1);
    while (!text.isEmpty() && TextCharacters::isNewline(text.back().unicode()))
        text.chop(1);
    return text;
}

// Tests that the attribute is present, whatever level it holds.
bool markdownCarriesHeading(const QTextCharFormat &format)
{
    return TextFormats::has(format, TextAttribute::HeadingLevel);
}

// Emphasis never reaches into a link, keyword, reminder anchor or redaction, nor anywhere on a
// line with a live calculation.
bool markdownEmphasisIsBlocked(const QTextDocument &document, const TextRange &line,
                               const TextRange &whole)
{
    static constexpr TextAttribute guarded[] = {TextAttribute::Link, TextAttribute::Keyword,
                                                TextAttribute::ReminderAnchor,
                                                TextAttribute::Blackout};
    bool blocked = false;
    TextFormats::forEachRun(
        document, line, [&](const TextRange &run, const QTextCharFormat &format) {
            // Tested before the overlap check below, so a calculation blocks emphasis even when it
            // lies outside the marked text.
            if (TextFormats::has(format, TextAttribute::LiveCalc))
                blocked = true;
            // Both ranges are half-open, so runs that merely touch do not count: with whole at 4
            // to 12, a run starting at 12 or ending at 4 is skipped.
            if (run.location >= whole.end() || whole.location >= run.end())
                return;
            // Keeps an earlier true, since a later plain run must not clear a block already found.
            blocked =
                blocked || format.isAnchor() ||
                std::any_of(std::begin(guarded), std::end(guarded),
                            [&format](TextAttribute key) { return TextFormats::has(format, key); });
        });
    return blocked;
}

QString markdownEmphasisActionName(InlineEmphasisKind kind)
{
    switch (kind) {
    case InlineEmphasisKind::Italic:
        return MirvoTextView::tr("Italic");
    case InlineEmphasisKind::Strikethrough:
        return MirvoTextView::tr("Strikethrough");
    // Bold italic is named "Bold" too. None does not get here, as the caller drops it before
    // applying emphasis.
    default:
        return MirvoTextView::tr("Bold");
    }
}

QString markdownListActionName(ListShortcut::Kind kind)
{
    switch (kind) {
    case ListShortcut::Kind::Checklist:
        return MirvoTextView::tr("Insert Checklist");
    case ListShortcut::Kind::Bullet:
        return MirvoTextView::tr("Insert Bullets");
    case ListShortcut::Kind::Numbered:
        break;
    }
    return MirvoTextView::tr("Insert List");
}

// A shortcut's edit as a command of its own in the undo history, apart from the typing before
// it: one edit block on the document.
void markdownEditAsOwnStep(MirvoTextView &view, const std::function<void(QTextCursor &)> &edit)
{
    // Ends the step that holds the typed marks, so that one undo takes back the formatting and
    // leaves the marks in the text.
    NoteUndoRegistration::closeStep(*view.mirvoUndoManager());
    restoreCaretAfterUndo(view);
    // Lives until the function returns and so spans the whole edit block.
    const MirvoTextView::CommandChange change(view);
    QTextCursor cursor(view.document());
    cursor.beginEditBlock();
    edit(cursor);
    cursor.endEditBlock();
}

// After a shortcut's edit: the step is named, and the caret stands at `caret` with nothing
// remembered of the selection.
void markdownSettleCaret(MirvoTextView &view, const QString &actionName, qsizetype caret)
{
    NoteUndoRegistration::setActionName(*view.mirvoUndoManager(), actionName);
    view.didChangeText();
    view.setSelectedRangeQuietly(TextRange{caret, 0});
    view.rememberedSelection().forget();
    // Comes after the caret has moved, because it is given the new selection.
    view.typingAttributes().releaseKeywordException(view.selectedRange());
}

// Typing goes on in `typing`, and the shortcut's step closes.
void markdownCloseStep(MirvoTextView &view, const QTextCharFormat &typing)
{
    // Set after the caret is placed, so this format is the one that stands when the observer is
    // told.
    view.typingAttributes().setSanitized(typing);
    NoteUndoRegistration::closeStep(*view.mirvoUndoManager());
    view.notifyMutationObserver();
}

} // namespace

MarkdownShortcutTyping::MarkdownShortcutTyping(MirvoTextView &view) : m_view(view) {}

// Returns true when a typed pattern was taken up, and the first match ends the search. For lists
// and headings that holds even if the view refuses the edit, whereas a refused emphasis lets the
// later checks run.
bool MarkdownShortcutTyping::applyMarkdownShortcuts()
{
    using namespace MarkdownShortcuts;
    // Marked text is an input method's unfinished composition, which may still change.
    if (m_view.hasMarkedText())
        return false;
    const NoteUndo &history = *m_view.mirvoUndoManager();
    const TextRange selection = m_view.selectedRange();
    // Text put back by undo or redo can end in a shortcut again; converting it would start a new
    // edit in the middle of the replay. A selection has no single caret position to judge from.
    if (NoteUndoRegistration::isReplaying(history) || selection.length != 0)
        return false;
    // A copy of its own, so the views cut from it below stay valid while the document is edited.
    const QString text = m_view.string();
    const TextRange line = TextLines::lineRange(text, selection.location);
    const QStringView lineText = TextLines::lineText(text, line);
    const qsizetype caretOffset = selection.location - line.location;
    // Guards the slicing below, which needs an offset no greater than the length of the line's
    // text.
    if (caretOffset > lineText.size())
        return false;
    const QStringView prefix = lineText.first(caretOffset);
    const QStringView following = markdownTrimmedNewlines(lineText.sliced(caretOffset));

    // A term typed between two "!" becomes a pill whether or not markdown shortcuts are on.
    if (prefix.endsWith(u'!')) {
        if (const auto marker = KeywordIndex::typedKeywordMarker(prefix)) {
            // Drops the "!" at both ends and turns line offsets into document positions: with the
            // line at 10 and a marker range of {4, 6}, inner is {15, 4}.
            const TextRange inner{line.location + marker->range.location + 1,
                                  marker->range.length - 2};
            const std::optional<KeywordPills::KeywordCandidate> candidate =
                m_view.keywordPills().keywordCandidate(inner);
            // The candidate has to cover exactly the text between the marks; a shorter or longer
            // one makes no pill.
            if (candidate && candidate->range == inner) {
                // A step of its own: one undo gives back the typed marks.
                NoteUndo &steps = *m_view.mirvoUndoManager();
                NoteUndoRegistration::closeStep(steps);
                restoreCaretAfterUndo(m_view);
                m_view.keywordPills().applyKeyword(inner, true);
                NoteUndoRegistration::closeStep(steps);
            }
            // Handled even without a pill, so the same text is not tried as emphasis, a list or a
            // heading.
            return true;
        }
    }
    if (!m_view.markdownShortcutsEnabled)
        return false;
    // Detection runs just when the last typed character could close an emphasis.
    if (!prefix.isEmpty() &&
        (prefix.back() == u'*' || prefix.back() == u'_' || prefix.back() == u'~')) {
        const InlineEmphasisMatch match = detectInlineEmphasis(prefix, following);
        if (match.kind != InlineEmphasisKind::None && applyInlineEmphasis(match, line.location))
            return true;
    }
    // Nothing turns into a list or heading in front of an existing list marker.
    if (!following.isEmpty() && NoteListPrefix::parseRow(following))
        return false;
    const auto list = detectListShortcut(prefix);
    // A number typed on a heading line is part of the heading.
    if (list && !(list->kind == ListShortcut::Kind::Numbered &&
                  markdownCarriesHeading(m_view.typingAttributes().format()))) {
        // The trimmed length tells whether the row already has content; spaces alone count as
        // none.
        applyListShortcut(*list, line.location,
                          TextCharacters::trimmedWhitespaceAndNewlines(following).size());
        return true;
    }
    if (const auto level = detectHeadingShortcut(prefix)) {
        applyHeadingShortcut(*level, line.location, prefix.size());
        return true;
    }
    return false;
}

bool MarkdownShortcutTyping::applyInlineEmphasis(
    const MarkdownShortcuts::InlineEmphasisMatch &match, qsizetype lineStart)
{
    // Both matches are offsets into the line. With the line at 100, a whole of {0, 8} and a
    // content of {2, 4} become {100, 8} and {102, 4}.
    const TextRange whole{lineStart + match.wholeRange.location, match.wholeRange.length};
    const TextRange content{lineStart + match.contentRange.location, match.contentRange.length};
    if (!m_view.isUsableRange(whole) || !m_view.shouldChangeText(whole, content.length) ||
        markdownEmphasisIsBlocked(*m_view.document(),
                                  TextLines::lineRange(m_view.string(), whole.location), whole))
        return false;
    const MirvoTextView::Restyle emphasis = [kind = match.kind](QTextCharFormat &format) {
        switch (kind) {
        case InlineEmphasisKind::Strikethrough:
            // A missing style counts as 0. A strikethrough already there keeps its own style.
            if (TextFormats::integer(format, TextAttribute::StrikethroughStyle).value_or(0) == 0)
                TextFormats::set(format, TextAttribute::StrikethroughStyle,
                                 UnderlineStyleBits::Single | UnderlineStyleBits::Thick);
            break;
        case InlineEmphasisKind::BoldItalic:
            // Sets italic here, then falls through to add bold.
            format =
                FontCommands::formatTogglingTrait(format, FontCommands::FontTrait::Italic, true);
            [[fallthrough]];
        case InlineEmphasisKind::Bold:
            format = FontCommands::formatTogglingTrait(format, FontCommands::FontTrait::Bold, true);
            break;
        case InlineEmphasisKind::Italic:
            format =
                FontCommands::formatTogglingTrait(format, FontCommands::FontTrait::Italic, true);
            break;
        case InlineEmphasisKind::None:
            break;
        }
    };
    // The next typed character is not formatted.
    const QTextCharFormat typingBefore = m_view.typingAttributes().format();
    markdownEditAsOwnStep(m_view, [&](QTextCursor &cursor) {
        // The closing markers first, so the content keeps its offsets.
        cursor.setPosition(int(content.end()));
        cursor.setPosition(int(whole.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // Runs while the opening markers are still in place, since content is counted with them.
        m_view.restyleRuns(cursor, content, emphasis);
        cursor.setPosition(int(whole.location));
        cursor.setPosition(int(content.location), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
    // With the opening markers gone the content starts at whole.location, so this is the position
    // right after it: 104 for a whole at 100 and a content of 4.
    markdownSettleCaret(m_view, markdownEmphasisActionName(match.kind),
                        whole.location + content.length);
    markdownCloseStep(m_view, typingBefore);
    return true;
}

// Swaps the typed token for the row's marker, takes heading formatting off the line, and strikes
// through existing content when the marker is a checked circle. restLength is the length of the
// text after the caret without surrounding whitespace.
void MarkdownShortcutTyping::applyListShortcut(const MarkdownShortcuts::ListShortcut &shortcut,
                                               qsizetype lineStart, qsizetype restLength)
{
    const TextRange token{lineStart + shortcut.tokenStart, shortcut.tokenLength};
    if (!m_view.isUsableRange(token) || !m_view.shouldChangeText(token, shortcut.marker.size()))
        return;
    const bool checked = shortcut.marker.startsWith(QChar(NoteListPrefix::checkedCircle));
    // The marker and what follows it are body text, the marker neither underlined nor struck.
    QTextCharFormat typing = m_view.typingAttributes().format();
    if (markdownCarriesHeading(typing))
        m_view.headingRules().applyHeadingState(typing, std::nullopt);
    QTextCharFormat markerFormat = typing;
    TextFormats::remove(markerFormat, TextAttribute::UnderlineStyle);
    m_view.listEditing().setChecklistStrike(markerFormat, false);

    // Counted from the marker's length, which can differ from the token's: a token of {10, 3}
    // replaced by a marker of 2 characters puts the content at 12.
    const qsizetype contentStart = token.location + shortcut.marker.size();
    markdownEditAsOwnStep(m_view, [&](QTextCursor &cursor) {
        cursor.setPosition(int(token.location));
        cursor.setPosition(int(token.end()), QTextCursor::KeepAnchor);
        cursor.insertText(shortcut.marker, markerFormat);
        // Read again after the insertion, as the line's end has shifted if marker and token differ
        // in length.
        const QString text = m_view.string();
        const TextRange line = TextLines::lineRange(text, token.location);
        // Reaches to the end of the line range, break included, so the heading is cleared there
        // too. The strikethrough below stops at contentEnd, where the line's text ends.
        const TextRange rest{contentStart, line.end() - contentStart};
        if (rest.length > 0) {
            const qsizetype contentEnd = line.location + TextLines::lineText(text, line).size();
            m_view.restyleRuns(cursor, rest, [&](QTextCharFormat &format) {
                if (markdownCarriesHeading(format))
                    m_view.headingRules().applyHeadingState(format, std::nullopt);
            });
            if (checked && contentEnd > contentStart) {
                m_view.restyleRuns(cursor, TextRange{contentStart, contentEnd - contentStart},
                                   [this](QTextCharFormat &format) {
                                       m_view.listEditing().setChecklistStrike(format, true);
                                   });
            }
        }
    });
    // Needs the marker in the text already, because the hanging indent follows from the list row
    // found there.
    m_view.listEditing().applyListParagraphStyle(token.location);
    markdownSettleCaret(m_view, markdownListActionName(shortcut.kind), contentStart);
    // A checked item typed from scratch is typed struck through.
    if (checked && restLength == 0)
        m_view.listEditing().setChecklistStrike(markerFormat, true);
    // On a row that already had content, typing goes on in the marker's unstruck format.
    markdownCloseStep(m_view, markerFormat);
}

// Removes everything from the line start to the caret and makes the line a heading of the given
// level. For a prefix of 3 characters on a line at 40, positions 40 to 43 go and the caret ends at
// 40.
void MarkdownShortcutTyping::applyHeadingShortcut(int level, qsizetype lineStart,
                                                  qsizetype prefixLength)
{
    const TextRange hashes{lineStart, prefixLength};
    if (!m_view.isUsableRange(hashes) || !m_view.shouldChangeText(hashes, 0))
        return;
    markdownEditAsOwnStep(m_view, [&](QTextCursor &cursor) {
        cursor.setPosition(int(hashes.location));
        cursor.setPosition(int(hashes.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // The whole line with its line break, as the heading command marks a line.
        const TextRange line = TextLines::lineRange(m_view.string(), lineStart);
        // An empty last line has no characters to carry the heading; there the typing format set
        // below is what makes the next typed text a heading.
        if (line.length > 0) {
            m_view.restyleRuns(cursor, line, [this, level](QTextCharFormat &format) {
                m_view.headingRules().applyHeadingState(format, level);
            });
        }
    });
    markdownSettleCaret(m_view, MirvoTextView::tr("Heading"), lineStart);
    QTextCharFormat typing = m_view.typingAttributes().format();
    m_view.headingRules().applyHeadingState(typing, level);
    markdownCloseStep(m_view, typing);
}
