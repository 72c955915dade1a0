#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <map>
#include <optional>

class QVBoxLayout;
class SidebarFolderRow;
class SidebarFoldersHeader;
class SidebarHost;
struct NoteFolder;

// The sidebar's second section: the "Folders" header with the New Folder button, then one row
// per folder in display order, each kept per folder id across renders.
class SidebarFolderSection final : public QWidget
{
    Q_OBJECT

public:
    explicit SidebarFolderSection(SidebarHost &host, QWidget *parent = nullptr);
    ~SidebarFolderSection() override;

    // `folders` in display order; `counts` per folder id (the empty key: unfiled notes).
    void render(const QList<NoteFolder> &folders,
                const std::map<std::optional<QUuid>, qsizetype> &counts);
    // The folder rows in display order.
    QList<QPair<QUuid, QWidget *>> folderRows() const;
    QWidget *folderRow(const QUuid &folderID) const;
    QWidget *header() const;

Q_SIGNALS:
    void contextMenuRequested(const QUuid &folderID, const QPoint &globalPosition);

private:
    SidebarHost &m_host;
    QVBoxLayout *m_layout;
    SidebarFoldersHeader *m_header;
    // In display order.
    QList<SidebarFolderRow *> m_rows;
};
