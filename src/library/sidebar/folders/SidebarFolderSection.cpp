/*
 * Stacks the folders header and one row per folder in a column, and updates the rows to a new
 * folder list with as little change as it can. render() matches existing rows to folders by id,
 * creates the missing ones, retires the rest and lays the column out again only if the sequence of
 * rows differs. The lookups read the ids the rows were last rendered with.
 */
#include "library/sidebar/folders/SidebarFolderSection.h"

#include "library/sidebar/folders/SidebarFolderRow.h"
#include "library/sidebar/folders/SidebarFoldersHeader.h"
#include "model/note/NoteFolder.h"

#include <QtCore/QHash>
#include <QtWidgets/QVBoxLayout>

SidebarFolderSection::SidebarFolderSection(SidebarHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_layout(new QVBoxLayout(this)),
      m_header(new SidebarFoldersHeader(host, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_header);
}

SidebarFolderSection::~SidebarFolderSection() = default;

void SidebarFolderSection::render(const QList<NoteFolder> &folders,
                                  const std::map<std::optional<QUuid>, qsizetype> &counts)
{
    // Rows are kept per folder id, so a renamed or moved folder keeps its row (and its open
    // name field).
    QHash<QUuid, SidebarFolderRow *> previous;
    // Has to be done before any row is rendered again, as folder() gives the folder from the
    // previous render.
    for (SidebarFolderRow *row : std::as_const(m_rows))
        previous.insert(row->folder().id, row);
    QList<SidebarFolderRow *> rows;
    for (qsizetype index = 0; index < folders.size(); ++index) {
        const NoteFolder &folder = folders.at(index);
        // take() removes the row from the map, so whatever is left after the loop belongs to
        // folders that are gone.
        SidebarFolderRow *row = previous.take(folder.id);
        if (!row) {
            row = new SidebarFolderRow(m_host, this);
            connect(row, &SidebarFolderRow::contextMenuRequested, this,
                    &SidebarFolderSection::contextMenuRequested);
        }
        // A folder without an entry in counts has no notes and shows 0.
        const auto count = counts.find(folder.id);
        row->render(folder, int(index), index + 1 == folders.size(),
                    count == counts.end() ? 0 : count->second);
        rows.append(row);
    }
    for (SidebarFolderRow *gone : std::as_const(previous)) {
        gone->hide();
        gone->deleteLater();
    }
    // Compares row pointers: a new name or count alone leaves the layout untouched, while an
    // added, removed or moved folder rebuilds it.
    if (rows != m_rows) {
        // Removing a row from the layout does not delete it. Rows are appended again after the
        // header, which stays first.
        for (SidebarFolderRow *row : std::as_const(m_rows))
            m_layout->removeWidget(row);
        for (SidebarFolderRow *row : std::as_const(rows)) {
            m_layout->addWidget(row);
            row->show();
        }
        m_rows = rows;
    }
}

// The section owns these widgets; one can go away after a later render() without its folder.
QList<QPair<QUuid, QWidget *>> SidebarFolderSection::folderRows() const
{
    QList<QPair<QUuid, QWidget *>> rows;
    for (SidebarFolderRow *row : m_rows)
        rows.append({row->folder().id, row});
    return rows;
}

QWidget *SidebarFolderSection::folderRow(const QUuid &folderID) const
{
    for (SidebarFolderRow *row : m_rows) {
        if (row->folder().id == folderID)
            return row;
    }
    return nullptr;
}

QWidget *SidebarFolderSection::header() const
{
    return m_header;
}
