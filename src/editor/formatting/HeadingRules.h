#pragma once

#include <QtCore/QList>
#include <QtGlobal>
#include <optional>

class MirvoTextView;
class QTextCharFormat;
struct HeadingRun;
struct HeadingState;

// The headings of one text view's text: their levels and looks, the heading command on the
// formatting target's lines, the loaded heading runs, and what deletions do to headings (a join
// of two lines keeps the first line's heading; Backspace on an empty line drops the heading
// only the typing carries). Each change is one named undo step. Owned by the view.
class HeadingRules
{
public:
    explicit HeadingRules(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static HeadingRules &of(const MirvoTextView &view);
    HeadingRules(const HeadingRules &) = delete;
    HeadingRules &operator=(const HeadingRules &) = delete;

    // A join record: the line feed a deletion is about to remove between two lines with content
    // (the first no list line), and the heading level of the first line (none for body text).
    enum class DeletionDirection { Backward, Forward };
    struct LineJoinHeading
    {
        qsizetype joinIndex = 0;
        std::optional<int> level;
    };
    std::optional<LineJoinHeading> captureLineJoinHeading(DeletionDirection direction) const;
    // After the deletion: the text that came from the second line takes the first line's
    // heading, as one step named after it; the caret stays.
    void applyLineJoinHeading(const LineJoinHeading &join);
    // Backspace on an empty line that only the typing carries a heading on: the heading goes.
    bool clearHeadingOnEmptyLine();
    std::optional<int> headingLevelAt(qsizetype index) const;
    void applyHeadingState(QTextCharFormat &format, std::optional<int> level) const;
    // The heading attributes of a level (1 to 3): "mirvoHeadingLevel" with its "mirvoFontScale".
    static void setHeadingAttributes(QTextCharFormat &format, int level);
    // Marks the runs that still fit the text as headings at `baseSize`: level, scale and size.
    // Without a list (a note stored before heading runs were kept) bold runs of a heading's
    // size become headings.
    void applyHeadingRuns(const std::optional<QList<HeadingRun>> &runs, double baseSize);

    // The heading command: the lines of the formatting target (or the caret's line) become
    // headings of the level, or body text for none; with toggle, lines already at the level
    // become body text. Beeps when there is no line to change.
    void applyHeadingLevel(std::optional<int> level, bool toggle);
    // Of the lines of the formatting target (or the caret's line).
    HeadingState headingState() const;

private:
    MirvoTextView &m_view;
};
