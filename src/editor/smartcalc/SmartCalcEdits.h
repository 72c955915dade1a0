#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <utility>

class MirvoTextView;
class QTextCharFormat;
struct TextRange;

// The edits smart calc makes in one text view's text as the user's: its length check, a range
// replaced by formatted pieces, and several such edits made as one. Owned by the view.
class SmartCalcEdits
{
public:
    explicit SmartCalcEdits(MirvoTextView &view);
    SmartCalcEdits(const SmartCalcEdits &) = delete;
    SmartCalcEdits &operator=(const SmartCalcEdits &) = delete;

    // Whether `text` in place of `range` keeps the note within its character limit, counted
    // as the user sees characters (a surrogate pair or a cluster is one).
    bool smartCalcFitsLengthLimit(const QString &text, const TextRange &range) const;
    // Replaces a range by pieces of text, each in its own format, as an edit of the user's:
    // through the change check, then (with `report`) didChangeText. False when refused.
    bool replaceAsEdit(const TextRange &range,
                       const QList<std::pair<QString, QTextCharFormat>> &pieces,
                       bool report = true);
    // Runs `edits` (made through replaceAsEdit and the view's quiet restyles) as one edit of
    // the document: one undo command, one change notice, and a layout of only the blocks they
    // touched; the caller reports the content change once.
    void editAsOne(const std::function<void()> &edits);
    // A range the view restyled quietly: while editAsOne runs, its blocks are laid out again.
    void noteEditedBlocks(const TextRange &range);

private:
    // While editAsOne runs: the block count it started with and the blocks its edits touched.
    struct OneEdit
    {
        int blockCount = 0;
        QList<int> blocks;
    };

    MirvoTextView &m_view;
    std::optional<OneEdit> m_oneEdit;
};
