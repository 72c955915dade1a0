#pragma once

#include "model/noteinfo/NoteInfoData.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <optional>

class AttachmentRowButton;
class CountTile;
class NotePopoverHost;
class PopoverQuickActions;
class QAbstractButton;
class QLabel;
class QVBoxLayout;
class StorageUsageBar;
struct PopoverSnapshot;

// The popover's Note Info face: a Back button, the note's title and its quick actions over the sections "Note
// Summary" (modified, status chips, folders), "Storage Usage" (the bar against the per-note
// limit), "Attachments (n)" (one row per object that takes storage, scrolling from 4 rows on)
// and "Details" (nine count tiles). Rows of media files open the program's preview panel, file
// rows are shown in the file manager, and nothing is ever opened by the desktop; "Show in Note"
// and the tiles' menus close the popover and bring the object into view. The sections are made
// again only when what they show changed.
class NoteInfoFace final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int attachmentsScrollHeight = 151;
    static constexpr int rowsWithoutScrolling = 3;

    NoteInfoFace(NotePopoverHost &host, const QUuid &noteID, QWidget *parent = nullptr);
    ~NoteInfoFace() override;

    void show(const NoteInfoData &info, const PopoverSnapshot &snapshot);

    QAbstractButton *backButton() const { return m_back; }
    QLabel *titleChip() const { return m_title; }
    PopoverQuickActions *quickActions() const { return m_quickActions; }
    QList<AttachmentRowButton *> attachmentRows() const;
    CountTile *tile(const QString &title) const;
    StorageUsageBar *storageBar() const { return m_bar; }
    // The texts of the summary and storage lines, top to bottom, for reading back.
    QStringList summaryTexts() const;
    QStringList statusChips() const;
    // The attachment row under the pointer.
    std::optional<QUuid> hoveredAttachmentID() const { return m_hoveredAttachmentID; }

Q_SIGNALS:
    void backRequested();

private:
    struct Shown;

    void buildHeader(QVBoxLayout &face);
    void buildStorage(QVBoxLayout &face);
    void addSection(QVBoxLayout &body, const QString &title, QWidget *content, double offset = 0);
    QWidget *summary(const Shown &shown);
    QWidget *lowerSections(const NoteInfoData &info, const PopoverSnapshot &snapshot);
    QWidget *attachmentList(const NoteInfoData &info, const PopoverSnapshot &snapshot);
    QWidget *details(const NoteInfoData &info, const PopoverSnapshot &snapshot);
    void replace(QPointer<QWidget> &holder, QWidget *content, int index);
    void activate(const NoteInfoData::Row &row, const QStringList &previews);
    void hover(const QUuid &rowID, bool entered);
    void revealObject(const QUuid &objectID);

    NotePopoverHost &m_host;
    QUuid m_noteID;
    QAbstractButton *m_back = nullptr;
    QLabel *m_title = nullptr;
    PopoverQuickActions *m_quickActions = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QPointer<QWidget> m_summary;
    QPointer<QWidget> m_lower;
    StorageUsageBar *m_bar = nullptr;
    QLabel *m_usage = nullptr;
    QLabel *m_percentage = nullptr;
    QLabel *m_available = nullptr;
    std::unique_ptr<Shown> m_shown;
    std::optional<QUuid> m_hoveredAttachmentID;
};
