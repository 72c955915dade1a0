#pragma once

#include "windows/services/KeywordServices.h"

#include <functional>
#include <memory>

class KeywordRemovalUndo;
class NoteWindowManager;

// The windows' side of the keyword views over the window manager, the index and the removal
// undo. The graph is reached through `showInGraph` and its state, left empty while there is no
// graph.
class KeywordWindowServices final : public KeywordServices
{
public:
    KeywordWindowServices(NoteWindowManager &windows, KeywordIndexService &index,
                          KeywordRemovalUndo &removalUndo);
    ~KeywordWindowServices() override;

    void setShowInGraph(std::function<void(const QString &keywordID)> showInGraph);
    void setGraphState(KeywordGraphState *state) { m_graphState = state; }

    KeywordIndexService &keywordIndex() const override { return m_index; }
    void openKeywordDefinition(const KeywordIndex::Keyword &keyword) override;
    void openNoteRevealingTerm(const QUuid &noteID, const QString &term) override;
    void showKeywordInGraph(const QString &keywordID) override;
    KeywordGraphState *keywordGraphState() const override { return m_graphState; }
    bool canUndoKeywordRemoval() const override;
    std::optional<QString> undoKeywordRemoval() override;
    void forgetKeywordRemovals() override;
    void removeKeywordEverywhere(const KeywordIndex::Keyword &keyword) override;
    KeywordServicesChanges &keywordChanges() const override { return *m_changes; }
    void keywordPopoverMoved(const QUuid &noteID, const std::optional<Rect> &frame) override;

private:
    NoteWindowManager &m_windows;
    KeywordIndexService &m_index;
    KeywordRemovalUndo &m_removalUndo;
    std::function<void(const QString &)> m_showInGraph;
    KeywordGraphState *m_graphState = nullptr;
    std::unique_ptr<KeywordServicesChanges> m_changes;
};
