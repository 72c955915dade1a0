#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class QFrame;
class QWidget;
class SafePopover;
class SidebarHost;
struct NoteFolder;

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

    // The windows while they show; none otherwise.
    QFrame *colorPopover() const;
    QFrame *emojiPicker() const;

private:
    void syncColorPopover();
    QWidget *colorContent(const NoteFolder &folder);
    void openEmojiPicker();
    void closeEmojiPicker();
    // The folder's row, or the sidebar itself when the row is not there.
    QWidget &anchorFor(const std::optional<QUuid> &folderID) const;

    SidebarHost &m_host;
    // Children of the sidebar, which may go first; their bindings read this object.
    QPointer<SafePopover> m_colorPopover;
    std::optional<QUuid> m_colorPopoverFolderID;
    QPointer<SafePopover> m_emojiPicker;
    bool m_emojiPickerShown = false;
    // The last token the picker opened for, or the one current when this was made.
    int m_emojiToken;
};
