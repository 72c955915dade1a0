#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <optional>

class QAbstractButton;
class QVBoxLayout;
struct NoteFolder;

// The library's section column until the real sidebar arrives: a plain 280-pt column of rows
// for All Notes, Favorites, Reminders, Recently Edited, Unfiled, the user's folders (emoji and
// name) and Recently Deleted, the shown section highlighted. A click reports the section; the
// library view selects it and renders the column again. Each row is a button named by its
// title.
class LibrarySectionColumn final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int columnWidth = 280;

    struct Row
    {
        LibrarySection section;
        QString title;
        std::optional<QString> emoji;
        bool operator==(const Row &) const = default;
    };

    explicit LibrarySectionColumn(QWidget *parent = nullptr);
    ~LibrarySectionColumn() override;

    // The rows in column order, the folders in folder order.
    static QList<Row> rowsFor(QList<NoteFolder> folders);

    void render(const QList<Row> &rows, const LibrarySection &shown);
    const QList<Row> &rows() const { return m_rows; }
    // The row's button; none for a section the column does not list.
    QAbstractButton *buttonFor(const LibrarySection &section) const;

Q_SIGNALS:
    void sectionChosen(const LibrarySection &section);

private:
    void rebuildRows();

    QVBoxLayout *m_layout;
    QList<Row> m_rows;
    QList<QAbstractButton *> m_buttons;
    std::optional<LibrarySection> m_shown;
};
