#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

class MirvoTextView;
struct SelectedTextNewNoteContent;

// Text that comes into one text view whole rather than typed: a ready-made template or emoji,
// dictated text, a jot appended at the end, and the selection going out as a new note's body.
// Each insertion goes through the change check and is one undo step. Owned by the view.
class TextInsertions
{
public:
    explicit TextInsertions(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static TextInsertions &of(const MirvoTextView &view);
    TextInsertions(const TextInsertions &) = delete;
    TextInsertions &operator=(const TextInsertions &) = delete;

    // A ready-made text (a calculation template, a picked emoji) in place of the selection,
    // in the typing look less any link, as one step named `actionName`; then
    // (location + caretOffset, selectionLength) is selected (editor/inline/). False when
    // nothing was inserted.
    bool insertTemplateText(const QString &text, qsizetype caretOffset, qsizetype selectionLength,
                            const QString &actionName);
    // Dictated text in place of `range` as a typed edit would be: in the look of the character
    // before it (the typing look at the start) less any link or live result, the caret after
    // it, scrolled into view (editor/dictation/). False when refused.
    bool replaceWithDictatedText(const TextRange &range, const QString &text);
    // A jot appended at the end of the text by the jot layout rules, the caret after it
    // (editor/formatting/): the range it took, none when it would pass the character limit
    // (nothing then changes).
    std::optional<TextRange> appendJot(const QString &jot, bool isChecklist, bool isBulletList,
                                       double fontSize);

    // "Open in New Note": the selection as the body of a new note; nothing without a
    // selection or when it holds only inline objects and white space.
    std::optional<SelectedTextNewNoteContent> selectedTextNewNoteContent() const;
    void openSelectionInNewNote();

private:
    MirvoTextView &m_view;
};
