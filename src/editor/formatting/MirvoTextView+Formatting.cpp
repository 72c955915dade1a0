/*
 * Holds the shared path for changing character formats. performFormattingEdit checks the range,
 * lets restyleRuns rewrite each run in one edit block, then names the undo step and tells the view
 * and its observer. Callers that manage their own edit block and change scope use restyleRuns
 * directly.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/layout/TextLines.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

bool MirvoTextView::isUsableRange(const TextRange &range) const
{
    // The subtraction avoids overflow in location + length. With 10 characters, location 8 allows
    // length 2 but not 3.
    return range.location >= 0 && range.length > 0 && range.length <= textLength() - range.location;
}

void MirvoTextView::restyleRuns(QTextCursor &cursor, const TextRange &range, const Restyle &restyle)
{
    // Runs are collected before the first write, since setting a format can split or merge the
    // fragments being walked.
    QList<std::pair<TextRange, QTextCharFormat>> runs;
    TextFormats::forEachRun(*document(), range,
                            [&runs](const TextRange &run, const QTextCharFormat &format) {
                                runs.append({run, format});
                            });
    for (auto &[run, format] : runs) {
        restyle(format);
        cursor.setPosition(int(run.location));
        cursor.setPosition(int(run.end()), QTextCursor::KeepAnchor);
        // This replaces the whole format, so a property that restyle cleared really goes; merging
        // would keep it.
        cursor.setCharFormat(format);
    }
}

bool MirvoTextView::performFormattingEdit(const TextRange &range, const QString &actionName,
                                          const Restyle &restyle)
{
    if (!isUsableRange(range))
        return false;
    {
        const CommandChange change(*this);
        // The document's own record of the change is the undo step; it restores every
        // attribute of the range.
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        restyleRuns(cursor, range, restyle);
        cursor.endEditBlock();
    }
    NoteUndoRegistration::setActionName(*mirvoUndoManager(), actionName);
    didChangeText();
    // Selection and remembered range are both put back on the edited range, so a further format
    // change can act on the same text.
    setSelectedRangeQuietly(range);
    rememberedSelection().remember(range);
    typingAttributes().releaseKeywordException(range);
    notifyMutationObserver();
    return true;
}
