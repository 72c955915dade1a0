#pragma once

#include "settings/tabs/TabSwitches.h"
#include "settings/window/StandardTab.h"

class ArchivesCard;
class AttachmentStorageCard;
class PrefsDropdown;
class PrefsSwitch;
class QLabel;
class QPushButton;

// The Advanced tab: the design switches few people change and what double-clicking an image
// does, the maintenance actions over all notes (export, import, deleting blank notes), and the
// attachment storage and archives cards. Each control writes its one field; the maintenance
// flows ask and report through the window manager. The blank-note count follows note edits
// while the tab lives.
class AdvancedTab final : public StandardTab
{
    Q_OBJECT

public:
    AdvancedTab(PreferencesServices &services, PreferencesWindow &window, StandardTabPage &page);

    PrefsSwitch *switchTitled(const QString &title) const { return m_switches.titled(title); }
    PrefsDropdown &imageActionDropdown() const { return *m_imageAction; }
    QLabel &blankCountLabel() const { return *m_blankCount; }
    QPushButton &deleteBlankButton() const { return *m_deleteBlank; }
    ArchivesCard &archives() const { return *m_archives; }
    AttachmentStorageCard &attachments() const { return *m_attachments; }

private:
    void refresh() override;
    void refreshBlankCount();

    TabSwitches m_switches;
    PrefsDropdown *m_imageAction = nullptr;
    QLabel *m_blankCount = nullptr;
    QPushButton *m_deleteBlank = nullptr;
    ArchivesCard *m_archives = nullptr;
    AttachmentStorageCard *m_attachments = nullptr;
};
