#include "windows/manager/EditorCommitList.h"

void EditorCommitList::add(Stage stage, QObject *owner, Commit commit)
{
    m_entries.append({stage, owner, std::move(commit)});
}

void EditorCommitList::run(Stage stage, bool endEditing)
{
    m_entries.removeIf([](const Entry &entry) { return entry.owner.isNull(); });
    // A commit may add editors; those join the next flush.
    const QList<Entry> entries = m_entries;
    for (const Entry &entry : entries) {
        if (entry.stage == stage && entry.owner)
            entry.commit(endEditing);
    }
}
