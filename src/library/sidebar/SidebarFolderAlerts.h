#pragma once

#include <QtCore/QObject>

class SidebarHost;

// The sidebar's two questions, "Delete folder?" while the library's folder awaiting deletion is
// set and "Combine folders?" while a merge is pending, each shown once per request as a
// window-modal box, and the Delete command on the selected folder.
class SidebarFolderAlerts final : public QObject
{
    Q_OBJECT

public:
    explicit SidebarFolderAlerts(SidebarHost &host, QObject *parent = nullptr);
    ~SidebarFolderAlerts() override;

    // After every render: shows the question a newly set request asks for.
    void sync();
    void deleteSelectedFolderCommand();
};
