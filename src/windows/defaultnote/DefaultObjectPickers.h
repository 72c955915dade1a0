#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

class MirvoTextView;
class NoteStore;
class QUuid;
class UserDefaults;

// Chooses the images and files new notes start with. The file panel opens in the folder of the
// last pick (shared with a note's own object panel), else the home folder, and a pick remembers
// its folder. A file that is no usable image, an image past the default images' limits, and an
// audio, video or oversized file are refused with an alert and nothing is added; an accepted
// file is copied into the attachment store. A chosen folder becomes a folder shortcut. What is
// accepted goes into the sample's text view, which reports it as default content.
class DefaultObjectPickers
{
public:
    static constexpr auto pickerFolderKey = "MirvoFloatingObjectPickerDir";

    DefaultObjectPickers(NoteStore &store, UserDefaults &defaults, MirvoTextView &view);

    // Both stand in for the modal panels and alert where no one can answer them; a folder's
    // panel is given no start folder.
    std::function<std::optional<QString>(const QString &startFolder)> choosePath;
    std::function<void(const QString &message, const QString &informativeText)> showAlert;

    // True when an image, file or folder shortcut was added.
    bool insertImage();
    bool insertFile();
    bool insertFolderShortcut();
    // Points a default folder shortcut at a folder chosen under "Change Folder"; its place and
    // id stay. False when none was chosen.
    bool changeFolder(const QUuid &shortcutID);

private:
    std::optional<QString> chooseFile(const QString &prompt, const QString &message,
                                      const std::optional<QString> &mimePrefix);
    std::optional<QString> chooseFolder(const QString &prompt, const QString &message);
    void alert(const QString &message, const QString &informativeText);

    NoteStore &m_store;
    UserDefaults &m_defaults;
    MirvoTextView &m_view;
};
