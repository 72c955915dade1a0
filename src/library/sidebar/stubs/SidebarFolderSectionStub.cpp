/*
 * Provides an inert folder section: a plain widget whose render ignores the folders and counts.
 * Row lists come back empty and widget lookups null, so callers must check for both.
 */
#include "library/sidebar/SidebarFolderSection.h"

#include "model/note/NoteFolder.h"

SidebarFolderSection::SidebarFolderSection(SidebarHost &, QWidget *parent) : QWidget(parent) {}
SidebarFolderSection::~SidebarFolderSection() = default;
void SidebarFolderSection::render(const QList<NoteFolder> &,
                                  const std::map<std::optional<QUuid>, qsizetype> &)
{
}
QList<QPair<QUuid, QWidget *>> SidebarFolderSection::folderRows() const { return {}; }
QWidget *SidebarFolderSection::folderRow(const QUuid &) const { return nullptr; }
QWidget *SidebarFolderSection::header() const { return nullptr; }
