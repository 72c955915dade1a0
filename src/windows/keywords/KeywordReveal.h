#pragma once

#include <optional>

class NoteStore;
class NoteWindowRegistry;
class QString;
class QUuid;
struct NoteWindowRoomContext;

// A keyword brought into view in its note's open text, as opening its definition asks.
// Main thread only.
class KeywordReveal
{
public:
    explicit KeywordReveal(const NoteWindowRoomContext &context);

    // Selects the keyword's first range in the note's open text (else the first occurrence of
    // the search text, in any case) and scrolls it into view when the text view allows.
    // Nothing for a locked note, or a range that is partly redacted.
    void revealKeywordInNote(const QUuid &noteID, const std::optional<QUuid> &keywordID,
                             const QString &searchText);

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
};
