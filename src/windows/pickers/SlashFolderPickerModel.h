#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>

// The folder picker's rows and selection for one note: rows 0 to n−1 are the folders, n the
// "Unfiled" row (only enabled while the note is in some folder) and n+1 "New Folder…". It acts
// only through the actions its presenter supplies; toggling a folder keeps the picker open,
// the two other rows close it first. Main thread.
class SlashFolderPickerModel final : public QObject
{
    Q_OBJECT
public:
    struct Folder
    {
        QUuid id;
        QString name;
        bool operator==(const Folder &) const = default;
    };

    explicit SlashFolderPickerModel(QList<Folder> folders, QObject *parent = nullptr);

    const QList<Folder> &folders() const { return m_folders; }
    int rowCount() const { return int(m_folders.size()) + 2; }
    int unfiledRow() const { return int(m_folders.size()); }
    int newFolderRow() const { return int(m_folders.size()) + 1; }

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    int membershipRevision() const { return m_membershipRevision; }

    bool isRowEnabled(int row) const;
    bool isRowChecked(int row) const;
    void select(int row);
    // Wraps at both ends and skips a disabled "Unfiled".
    void moveSelection(int step);
    void activate(int row);

    std::function<bool(const QUuid &)> isMember;
    // The folder and the note's membership before the flip.
    std::function<void(const QUuid &, bool)> onToggle;
    std::function<void()> onClear;
    std::function<void()> onNewFolder;
    std::function<void()> onDismiss;

Q_SIGNALS:
    void selectedIndexChanged(int index);
    void membershipRevisionChanged(int revision);

private:
    bool inAnyFolder() const;
    bool member(const QUuid &folder) const { return isMember && isMember(folder); }

    QList<Folder> m_folders;
    int m_selectedIndex = 0;
    int m_membershipRevision = 0;
};
