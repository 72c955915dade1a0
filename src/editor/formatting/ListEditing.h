#pragma once

#include "model/richtext/NoteListPrefix.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

class MirvoTextView;
class QPointF;
class QTextCharFormat;
enum class ListPrefixType;

// The lists of one text view's text: checklist, bullet and numbered rows, what Return and
// Backspace do on them, the checklist circles a click ticks, depths and numbering, each row's
// hanging indent, and the list commands. Each change is one undo step. Owned by the view.
class ListEditing
{
public:
    // One level of list depth: the width of a tab.
    static constexpr double listTabWidth = 24;

    explicit ListEditing(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static ListEditing &of(const MirvoTextView &view);
    ListEditing(const ListEditing &) = delete;
    ListEditing &operator=(const ListEditing &) = delete;

    struct ListLineContext
    {
        TextRange lineRange;
        qsizetype lineStart = 0;
        qsizetype contentStart = 0;
        QString content; // trimmed
        NoteListPrefix::RowKind::Type prefixType = NoteListPrefix::RowKind::Type::Bullet;
        int depth = 0;
    };
    std::optional<ListLineContext> listLineContext(qsizetype index) const;
    std::optional<TextRange> previousLineRange(qsizetype lineStart) const;
    bool handleListBackspace();
    bool handleListReturn();
    void removeListPrefix(const ListLineContext &context);
    void removeListLine(const ListLineContext &context);
    void joinListLineWithPrevious(const ListLineContext &context, const TextRange &previous);
    void clearChecklistStrikeTyping(const ListLineContext &context);
    std::optional<qsizetype> checklistMarkerHit(const QPointF &point) const;
    void toggleChecklistLine(qsizetype lineStart);
    void mergeLinesPreservingAttributes(const QString &newText);
    void shiftListDepth(int step);
    // Every line's paragraph style, and the strikethrough of checked items, after a load.
    void refreshListLineStyles();
    // The hanging indents of list lines, measured again after the base font size changed.
    void refreshListLineMetrics();
    // From the line at the index on, over deeper list lines: the numbered list met first at
    // the depth or shallower is numbered on from its numbered sibling above, else from its own
    // first number.
    void renumberFollowingList(qsizetype index, int depth);
    // The line at the index hangs as its list row: wrapped lines start under the item's text;
    // off a list it does not hang.
    void applyListParagraphStyle(qsizetype index);
    // Checked checklist content is struck through in the text colour; unchecked is not.
    void setChecklistStrike(QTextCharFormat &format, bool checked) const;

    // List commands (ListEditing+Commands.cpp).
    // The marker a new row of the kind starts with: "◯"/"•" and a no-break space, or "1. ".
    static QString listMarker(ListPrefixType type, qint64 number = 1);
    // Every line the selection touches becomes a row of the kind (numbered from 1), or loses
    // its marker for none; nothing without a selection.
    void convertSelectedLinesToList(std::optional<ListPrefixType> type);
    // A row starting with the marker at the range's line, on a line of its own when that line
    // has content; the caret after the marker. Nothing when the range lies beyond the text.
    void insertListLine(const QString &marker, const TextRange &range);

private:
    void replaceText(const TextRange &range, const QString &text, const QTextCharFormat &format);
    void setLineHangingIndent(qsizetype index, double hanging);

    MirvoTextView &m_view;
};
