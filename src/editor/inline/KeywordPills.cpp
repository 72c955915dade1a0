/*
 * A keyword is an id held in the character format of the text it covers; this code reads those
 * marks back as ranges, makes and removes them, and guards them while the user types. Making or
 * removing one asks `shouldChangeText` first, edits inside a `CommandChange` scope, names the undo
 * action, and then calls `didChangeText` and the mutation observer, in that order. The guard is
 * different: it runs before a typed insertion and leaves the reporting to it. Ranges of the whole
 * document are cached against the view's change count, which paints and hit tests reuse while it
 * is current.
 */
#include "editor/inline/KeywordPills.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "model/inline/InlineKeyword.h"
#include "model/keywords/KeywordIndex.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QPointer>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QMenu>

namespace {

// Half of a surrogate pair is no character by itself, so it is not looked up and ends the
// trimming.
bool isKeywordTrimmable(QChar c)
{
    return !c.isSurrogate() && TextCharacters::isWhitespaceOrNewline(c.unicode());
}

// The "mirvoKeyword" runs of the document within the range, neighbours with equal values as one.
QList<ValueRun> documentKeywordRuns(const QTextDocument &document, const TextRange &range)
{
    QList<ValueRun> runs;
    TextFormats::forEachRun(
        document, range, [&runs](const TextRange &piece, const QTextCharFormat &format) {
            const std::optional<QString> id = TextFormats::text(format, TextAttribute::Keyword);
            if (!id)
                return;
            // Other formatting can split a keyword into pieces: one at 4 of length 3 and one at 7
            // of length 2, with the same id, become a run of 5. Pieces with unmarked text between
            // them stay separate runs.
            if (!runs.isEmpty() && runs.last().location + runs.last().length == piece.location &&
                runs.last().value == AttributeValue(*id)) {
                runs.last().length += piece.length;
                return;
            }
            runs.append(ValueRun{piece.location, piece.length, *id});
        });
    return runs;
}

// A run that may not become part of a keyword: an object, a link, a reminder anchor, another
// keyword, an inline item's identity, or redacted text.
bool keywordCandidateRefuses(const QTextCharFormat &format)
{
    if (format.isImageFormat() || format.objectType() != QTextFormat::NoObject ||
        format.isAnchor() || TextFormats::isRedacted(format))
        return true;
    // Identity attributes are recognised by their registry flag, so a newly registered one that
    // carries the flag is refused without a change here.
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        const bool refused = spec.key == TextAttribute::Link ||
                             spec.key == TextAttribute::ReminderAnchor ||
                             spec.key == TextAttribute::Keyword || spec.has(InlineObjectId);
        if (refused && TextFormats::has(format, spec.key))
            return true;
    }
    return false;
}

// Called on trimmed text, so newlines at the ends of a selection do not count, just those within
// it.
bool holdsNewlineOrObject(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return TextCharacters::isNewline(c.unicode()) || c == AttributedText::attachmentCharacter;
    });
}

} // namespace

KeywordPills::KeywordPills(MirvoTextView &view) : m_view(view) {}

KeywordPills &KeywordPills::of(const MirvoTextView &view)
{
    return view.keywordPills();
}

// The cache holds as long as the view's change count is the one it was built with. An empty
// document returns early and leaves the cache as it was.
QList<InlineKeywordRange> KeywordPills::inlineKeywordRanges() const
{
    if (m_cachedInlineKeywordRanges &&
        m_cachedInlineKeywordRanges->documentChanges == m_view.documentChanges())
        return m_cachedInlineKeywordRanges->ranges;
    const qsizetype length = m_view.textLength();
    if (length == 0)
        return {};
    m_cachedInlineKeywordRanges = KeywordRangeCache{
        m_view.documentChanges(),
        InlineKeyword::ranges(documentKeywordRuns(*m_view.document(), TextRange{0, length}))};
    return m_cachedInlineKeywordRanges->ranges;
}

// May return more than was asked for: a current cache gives the whole document's ranges, and a
// window reaches past the range. Callers have to test each range themselves. What is read through
// a window is not cached, since it is only part of the document.
QList<InlineKeywordRange> KeywordPills::inlineKeywordRangesAround(const TextRange &range) const
{
    if (m_cachedInlineKeywordRanges &&
        m_cachedInlineKeywordRanges->documentChanges == m_view.documentChanges())
        return m_cachedInlineKeywordRanges->ranges;
    // A paint after each keystroke need not read the whole document: the runs a little around
    // the range, widened while a keyword run reaches an edge of the window, hold every pill
    // meeting it whatever its characters take in units.
    const qsizetype length = m_view.textLength();
    // For a range of 500 to 520 and a reach of 100, the window is 400 to 620. A run that starts at
    // exactly 400 may have begun earlier, so the reach doubles and the window is read again. The
    // loop ends at the latest when the window covers the whole text, where neither edge can cut a
    // run.
    for (qsizetype reach = KeywordIndex::maximumTermCharacters;; reach *= 2) {
        const qsizetype start = std::max<qsizetype>(0, range.location - reach);
        const qsizetype end = std::min(length, range.end() + reach);
        if (end <= start)
            return {};
        const QList<ValueRun> runs =
            documentKeywordRuns(*m_view.document(), TextRange{start, end - start});
        const bool cutAtStart = start > 0 && !runs.isEmpty() && runs.first().location == start;
        const bool cutAtEnd =
            end < length && !runs.isEmpty() && runs.last().location + runs.last().length == end;
        if (!cutAtStart && !cutAtEnd)
            return InlineKeyword::ranges(runs);
    }
}

// Looks through the ranges that `InlineKeyword::ranges` built, not the raw runs. An id that does
// not parse is answered like one that is not in the text.
std::optional<TextRange> KeywordPills::keywordUnionRange(const QString &id) const
{
    const std::optional<QUuid> parsed = Identifier::parse(id);
    if (!parsed)
        return std::nullopt;
    for (const InlineKeywordRange &keyword : inlineKeywordRanges()) {
        if (keyword.id == *parsed)
            return keyword.range;
    }
    return std::nullopt;
}

// Reads the document afresh and gives the marked runs one by one. The id is compared as text, so
// it must be spelled the way `Identifier::text` writes it.
QList<TextRange> KeywordPills::keywordRunRanges(const QString &id) const
{
    QList<TextRange> ranges;
    for (const ValueRun &run :
         documentKeywordRuns(*m_view.document(), TextRange{0, m_view.textLength()})) {
        if (run.value == AttributeValue(id))
            ranges.append(TextRange{run.location, run.length});
    }
    return ranges;
}

// The term is taken from the text as it stands now, so it follows edits made inside the keyword. A
// keyword whose text collapses to nothing has no term.
std::optional<QString> KeywordPills::keywordTerm(const QUuid &id) const
{
    const std::optional<TextRange> range = keywordUnionRange(Identifier::text(id));
    if (!range)
        return std::nullopt;
    const QString term = KeywordIndex::collapsedTerm(m_view.string(*range));
    return term.isEmpty() ? std::nullopt : std::optional(term);
}

// Tells whether a selection could become a keyword, and with which characters. The trimmed text
// must be free of newlines and objects, must normalise to a term, and must not touch a run that
// `keywordCandidateRefuses` turns down.
std::optional<KeywordPills::KeywordCandidate>
KeywordPills::keywordCandidate(const TextRange &range) const
{
    if (range.location < 0 || range.length <= 0 ||
        range.length > m_view.textLength() - range.location)
        return std::nullopt;
    const QString text = m_view.string(range);
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isKeywordTrimmable(text[first]))
        ++first;
    while (last > first && isKeywordTrimmable(text[last - 1]))
        --last;
    const QStringView trimmed = QStringView(text).sliced(first, last - first);
    if (trimmed.isEmpty() || holdsNewlineOrObject(trimmed))
        return std::nullopt;
    const std::optional<QString> term = KeywordIndex::normalizedTerm(trimmed);
    if (!term)
        return std::nullopt;
    // The trimmed offsets are carried back to the document: for "  plan " selected at 10, `first`
    // is 2 and `last` is 6, which gives a candidate at 12 of length 4.
    const TextRange candidate{range.location + first, trimmed.size()};
    bool refused = false;
    TextFormats::forEachRun(*m_view.document(), candidate,
                            [&refused](const TextRange &, const QTextCharFormat &format) {
                                refused = refused || keywordCandidateRefuses(format);
                            });
    if (refused)
        return std::nullopt;
    return KeywordCandidate{candidate, *term};
}

// With a selection the text is kept and just marked, and `term` is not looked at; with an empty
// range `term` is inserted at the caret and must not be empty. Nothing is returned when the
// candidate or the view refuses.
std::optional<QUuid> KeywordPills::makeKeyword(const QString &term, const TextRange &range)
{
    if (range.length > 0) {
        const std::optional<KeywordCandidate> candidate = keywordCandidate(range);
        return candidate ? applyKeyword(candidate->range, false) : std::nullopt;
    }
    const qsizetype caret = range.location;
    if (term.isEmpty() || caret < 0 || caret > m_view.textLength() ||
        !m_view.shouldChangeText(TextRange{caret, 0}, term.size()))
        return std::nullopt;
    const QUuid id = Identifier::make();
    // The new text looks like what the user would have typed here, with the keyword's id added.
    QTextCharFormat format = m_view.typingAttributes().format();
    TextFormats::set(format, TextAttribute::Keyword, Identifier::text(id));
    {
        // The braces close the command scope before the action is named and the change is
        // reported; code added below must stay outside them.
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.setPosition(int(caret));
        cursor.insertText(term, format);
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(),
                                        MirvoTextView::tr("Make Keyword"));
    m_view.didChangeText();
    finishKeywordEdit(caret, term.size());
    m_view.notifyMutationObserver();
    return id;
}

// `range` is the keyword's text without its delimiters. With `stripDelimiters` one character on
// each side goes too: a range at 5 of length 4 affects 4 to 10 and leaves 4 characters, which is
// the length announced to `shouldChangeText`.
std::optional<QUuid> KeywordPills::applyKeyword(const TextRange &range, bool stripDelimiters)
{
    const TextRange affected =
        stripDelimiters ? TextRange{range.location - 1, range.length + 2} : range;
    if (range.length <= 0 || affected.location < 0 ||
        affected.length > m_view.textLength() - affected.location ||
        !m_view.shouldChangeText(affected, range.length))
        return std::nullopt;
    const QUuid id = Identifier::make();
    {
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        // The edit block joins the deletions and the marking into one step of the document.
        cursor.beginEditBlock();
        if (stripDelimiters) {
            // The closing delimiter goes first. Taking out the opening one would move the text
            // back by one and leave the closing position pointing at the wrong character.
            for (const qsizetype delimiter : {range.end(), range.location - 1}) {
                cursor.setPosition(int(delimiter));
                cursor.setPosition(int(delimiter + 1), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
        }
        // Once the opening delimiter is gone, the text starts where that delimiter stood, so the
        // marking begins at `affected.location` and not at `range.location`.
        m_view.restyleRuns(
            cursor, TextRange{affected.location, range.length}, [&id](QTextCharFormat &format) {
                TextFormats::set(format, TextAttribute::Keyword, Identifier::text(id));
            });
        cursor.endEditBlock();
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(),
                                        MirvoTextView::tr("Make Keyword"));
    m_view.didChangeText();
    finishKeywordEdit(affected.location, range.length);
    m_view.notifyMutationObserver();
    return id;
}

// Leaves the caret right after the keyword and takes the mark out of the typing format; otherwise
// the next characters typed would carry the keyword's id and join it.
void KeywordPills::finishKeywordEdit(qsizetype location, qsizetype length)
{
    const TextRange caret{location + length, 0};
    m_view.setSelectedRangeQuietly(caret);
    m_view.rememberedSelection().forget();
    m_view.typingAttributes().releaseKeywordException(caret);
    QTextCharFormat typing = m_view.typingAttributes().format();
    TextFormats::remove(typing, TextAttribute::Keyword);
    m_view.typingAttributes().setSanitized(typing);
    m_view.viewport()->update();
}

// The keyword a menu should act on, or nothing when it is redacted or its range no longer fits the
// text.
std::optional<InlineKeywordRange> KeywordPills::keywordAtSelection(const TextRange &selection) const
{
    const qsizetype length = m_view.textLength();
    for (const InlineKeywordRange &keyword : inlineKeywordRanges()) {
        const TextRange &range = keyword.range;
        if (range.location < 0 || range.length > length - range.location ||
            !isKeywordRangeUnredacted(range))
            continue;
        // For a keyword from 4 to 9, a caret counts at 5 to 8 but not at either edge. A selection
        // from 2 to 5 counts, while one from 2 to 4 just touches it and does not.
        const bool hit =
            selection.length > 0
                ? range.location < selection.end() && selection.location < range.end()
                : range.location < selection.location && selection.location < range.end();
        if (hit)
            return keyword;
    }
    return std::nullopt;
}

// Takes off the keyword attribute alone, leaving the characters in place. It neither asks the view
// nor reports the change, so that is up to the caller.
void KeywordPills::removeKeywordMarks(const QList<TextRange> &ranges)
{
    const MirvoTextView::CommandChange change(m_view);
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    for (const TextRange &range : ranges)
        m_view.restyleRuns(cursor, range, [](QTextCharFormat &format) {
            TextFormats::remove(format, TextAttribute::Keyword);
        });
    cursor.endEditBlock();
}

QHash<QUuid, Date> KeywordPills::keywordCreationDates(const QList<InlineKeyword> &stored) const
{
    QHash<QUuid, Date> dates = InlineKeyword::creationDates(stored);
    // Stored dates win; remembered ones just fill in for ids that the stored list lacks.
    for (auto held = m_keywordDates.cbegin(); held != m_keywordDates.cend(); ++held) {
        if (!dates.contains(held.key()))
            dates.insert(held.key(), held.value());
    }
    return dates;
}

// A later date for the same id replaces the one remembered before.
void KeywordPills::rememberKeywordDates(const QList<InlineKeyword> &keywords)
{
    for (const InlineKeyword &keyword : keywords)
        m_keywordDates.insert(keyword.id, keyword.createdAt);
}

void KeywordPills::removeKeyword(const QUuid &id)
{
    const QString idText = Identifier::text(id);
    const std::optional<TextRange> range = keywordUnionRange(idText);
    if (!range)
        return;
    m_view.typingAttributes().preEdit = m_view.typingAttributes().format();
    // The text stays the same, so the announced length is that of the range itself.
    if (!m_view.shouldChangeText(*range, range->length))
        return;
    // The marks go run by run, so text without this id that lies between two runs is not restyled.
    removeKeywordMarks(keywordRunRanges(idText));
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(),
                                        MirvoTextView::tr("Remove Keyword"));
    m_view.didChangeText();
    m_view.viewport()->update();
    m_view.notifyMutationObserver();
}

// `keywordStampException` names the keyword that text typed right at its end still extends. Once
// it is cleared, an insertion there no longer counts as part of that keyword.
void KeywordPills::endKeywordTypingException()
{
    m_view.typingAttributes().keywordStampException.reset();
    m_view.typingAttributes().setSanitized(m_view.typingAttributes().format());
}

void KeywordPills::keywordTypingWillInsert(const QString &text)
{
    // The guard has to run before the exception ends, because it needs it to see that a space
    // typed at the keyword's end would extend the term.
    guardKeywordBeforeInsertion(text);
    if (m_view.typingAttributes().keywordStampException &&
        std::any_of(text.cbegin(), text.cend(),
                    [](QChar c) { return TextCharacters::isWhitespaceOrNewline(c.unicode()); }))
        endKeywordTypingException();
}

// Unmarks a keyword, wholly or from the insertion on, when the coming text would give it a term of
// unacceptable size. The text itself is not held back. It must run before the insertion, as its
// positions are those of the text before it.
void KeywordPills::guardKeywordBeforeInsertion(const QString &inserted)
{
    if (inserted.isEmpty())
        return;
    const TextRange target = m_view.selectedRange();
    const qsizetype length = m_view.textLength();
    if (target.location < 0 || target.length > length - target.location)
        return;
    const qsizetype s = target.location;
    const qsizetype t = target.length;
    std::optional<InlineKeywordRange> hit;
    for (const InlineKeywordRange &keyword : inlineKeywordRanges()) {
        const qsizetype k = keyword.range.location;
        const qsizetype end = keyword.range.end();
        // For a keyword from 10 to 15, a caret at 10 stands before it and does not count, one at
        // 12 is inside, and one at 15 counts only while the typing exception names this keyword. A
        // selection from 8 to 11 overlaps it.
        const bool inside = k < s && s < end;
        const bool overlapped = t > 0 && k < s + t && s < end;
        const bool extending = s == end && m_view.typingAttributes().keywordStampException ==
                                               Identifier::text(keyword.id);
        if (inside || overlapped || extending) {
            hit = keyword;
            break;
        }
    }
    if (!hit)
        return;
    const qsizetype k = hit->range.location;
    const qsizetype m = hit->range.length;
    // What stays on either side of the replaced part: with the keyword at 10 to 15 and 12 to 14
    // selected, the prefix is 10 to 12 and the suffix 14 to 15. A selection from 8 to 12 leaves an
    // empty prefix and the suffix 12 to 15.
    const qsizetype keptEnd = std::max(s, k);
    const qsizetype suffixStart = std::min(k + m, std::max(s + t, keptEnd));
    const QString prefix = m_view.string(TextRange{k, keptEnd - k});
    const QString suffix = m_view.string(TextRange{suffixStart, k + m - suffixStart});
    // A keyword whose term was already of unacceptable size is left alone, so typing in it does
    // not take its mark away.
    if (KeywordIndex::isAcceptableTermSize(QString(prefix + inserted + suffix)) ||
        !KeywordIndex::isAcceptableTermSize(m_view.string(hit->range)))
        return;
    if (m_view.typingAttributes().keywordStampException == Identifier::text(hit->id))
        endKeywordTypingException();
    // The part before the insertion stays a keyword if it makes a term by itself. With the keyword
    // at 10 to 15 and the caret at 12, `keep` is 2 and the marks go from 12 to 15; otherwise
    // `keep` is 0 and the whole mark goes.
    const qsizetype keep = KeywordIndex::normalizedTerm(prefix) ? keptEnd - k : 0;
    // Part of the typing step that follows: the insertion reports the change.
    removeKeywordMarks({TextRange{k + keep, m - keep}});
    m_view.viewport()->update();
}

// Offers to show or remove the keyword at the selection, or else to make one of the selected text.
// The result tells whether items were added. `editable` governs making and removing; showing in
// the graph depends on a hosted note.
bool KeywordPills::addKeywordMenuItems(QMenu &menu, const TextRange &selection, bool editable)
{
    // The actions hold a guarded pointer, because the view may be gone by the time one is chosen.
    const QPointer<MirvoTextView> self(&m_view);
    if (const std::optional<InlineKeywordRange> keyword = keywordAtSelection(selection)) {
        const QUuid id = keyword->id;
        // Both take the pill's popover down first: it would show a keyword gone or left.
        const auto closePopover = [](const MirvoTextView &view) {
            if (const auto note = HostedNote::of(&view))
                note->services.closeKeywordPopover();
        };
        menu.addSeparator();
        menu.addAction(MirvoTextView::tr("Show Keyword in Graph"), &menu,
                       [self, id, closePopover] {
                           if (!self)
                               return;
                           closePopover(*self);
                           const auto note = HostedNote::of(self);
                           // The term is read again when the action runs; if the keyword has gone
                           // by then, nothing is shown.
                           const std::optional<QString> term = self->keywordPills().keywordTerm(id);
                           if (note && term)
                               note->services.showKeywordInGraph(KeywordIndex::keywordID(*term));
                       })
            ->setEnabled(HostedNote::of(&m_view).has_value());
        menu.addAction(MirvoTextView::tr("Remove Keyword"), &menu,
                       [self, id, closePopover] {
                           if (!self)
                               return;
                           closePopover(*self);
                           self->keywordPills().removeKeyword(id);
                       })
            ->setEnabled(editable);
        return true;
    }
    const std::optional<KeywordCandidate> candidate = keywordCandidate(selection);
    if (!candidate)
        return false;
    menu.addSeparator();
    menu.addAction(MirvoTextView::tr("Make Keyword “%1”").arg(candidate->term), &menu,
                   [self] {
                       if (!self)
                           return;
                       // The selection may have changed since the menu was built, so the candidate
                       // is worked out anew, and the term made can differ from the one in the
                       // label.
                       const TextRange current = self->selectedRange();
                       KeywordPills &pills = self->keywordPills();
                       if (const auto again = pills.keywordCandidate(current))
                           pills.makeKeyword(again->term, current);
                   })
        ->setEnabled(editable);
    return true;
}
