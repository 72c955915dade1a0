#pragma once

class MirvoTextView;
struct TextRange;

// Backspace and Delete on one text view: selected floating objects go first, then the list,
// heading and first-line rules; a deletion cutting into text anchored to a reminder selects
// the anchored text instead. Owned by the view.
class DeletionKeys
{
public:
    explicit DeletionKeys(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static DeletionKeys &of(const MirvoTextView &view);
    DeletionKeys(const DeletionKeys &) = delete;
    DeletionKeys &operator=(const DeletionKeys &) = delete;

    void deleteBackward();
    void deleteForward();

private:
    void selectInsteadOfDeleting(const TextRange &range);

    MirvoTextView &m_view;
};
