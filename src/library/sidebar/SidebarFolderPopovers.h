#pragma once

#include <QtCore/QObject>

class SidebarHost;

// The colour popover shown while a folder's colour picker is open, and the emoji picker that
// opens once per change of the emoji token (never when first made) and gives its pick to the
// folder awaiting an emoji.
class SidebarFolderPopovers final : public QObject
{
    Q_OBJECT

public:
    explicit SidebarFolderPopovers(SidebarHost &host, QObject *parent = nullptr);
    ~SidebarFolderPopovers() override;

    // After every render.
    void sync();
};
