#pragma once

#include "capture/keywords/KeywordShelfActions.h"
#include "model/keywords/KeywordShelves.h"

#include <QtCore/QHash>
#include <QtWidgets/QScrollArea>
#include <optional>

class KeywordShelfView;
class QLabel;

// The keyword area's shelves: one shelf per keyword the search finds (KeywordShelves), in
// columns at least 300 wide and 36 apart, rows 40 apart, built as the grid scrolls near them.
// A shelf keeps how far it was paged while its keyword stays. Without shelves it says why:
// nothing in the section, or nothing the search finds.
class KeywordShelvesPane final : public QScrollArea
{
public:
    static constexpr int minimumColumnWidth = 300;
    static constexpr int columnSpacing = 36;
    static constexpr int rowSpacing = 40;

    explicit KeywordShelvesPane(KeywordShelfActions actions, QWidget *parent = nullptr);

    // `search` as typed: its emptiness picks the empty state's words.
    void setInputs(const KeywordIndex &index, const QString &search,
                   const std::optional<QString> &selectedKeywordID);

    const QList<KeywordShelves::Shelf> &shelves() const { return m_shelves; }
    // The shelves built so far, in shelf order.
    const QList<KeywordShelfView *> &builtShelves() const { return m_built; }
    // None while shelves show.
    std::optional<QString> emptyTitle() const;
    std::optional<QString> emptySubtitle() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rebuild(const QString &search);
    // Builds rows while the built ones end less than two screens below the view, and places
    // every built shelf.
    void place();
    int columnCount(int width) const;
    void addShelf();

    KeywordShelfActions m_actions;
    QList<KeywordShelves::Shelf> m_shelves;
    QList<KeywordShelfView *> m_built;
    QHash<QString, qsizetype> m_limits;
    QWidget *m_grid;
    QWidget *m_empty;
    QLabel *m_emptyTitle;
    QLabel *m_emptySubtitle;
    bool m_placing = false;
};
