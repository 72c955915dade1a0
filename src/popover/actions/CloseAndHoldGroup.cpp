/*
 * Builds the card and sends its clicks and confirmed holds to the host. The constructor lays out
 * the controls and wires them once; each handler reads m_noteID when it runs, so refresh(), which
 * stores the snapshot's ID, points them at another note without rewiring. Until the first
 * refresh() that ID is null, so it has to come before the controls are used. The same call decides
 * which controls are enabled and how the two hold rows confirm.
 */
#include "popover/actions/CloseAndHoldGroup.h"

#include "model/popover/NoteActionRules.h"
#include "popover/actions/PopoverIconButton.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/surfaces/SectionDivider.h"
#include "widgets/buttons/HoldToConfirmButton.h"
#include "popover/shell/PopoverSnapshot.h"
#include "windows/services/NotePopoverHost.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace {

// The hairline between a hold control and its icon button.
class VerticalSeparator final : public QWidget
{
public:
    explicit VerticalSeparator(QWidget *parent) : QWidget(parent)
    {
        setFixedWidth(1);
        // Lets the pointer through, so a press on the hairline reaches the group and not this
        // widget.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        // Seven pixels stay free at each end: in a row 33 high the line runs from 7 to 26, 19
        // pixels long. The low alpha lets the card show through.
        painter.fillRect(rect().adjusted(0, 7, 0, -7), PopoverSurfaces::isDark(palette())
                                                           ? QColor(255, 255, 255, 18)
                                                           : QColor(0, 0, 0, 26));
    }
};

HoldToConfirmButton *makeHoldButton(HoldToConfirmButton::Texts texts, const char *icon,
                                    HoldToConfirmTint tint, double seconds, Scheduler &scheduler,
                                    QWidget *parent)
{
    auto *button = new HoldToConfirmButton(std::move(texts), QString::fromLatin1(icon), tint,
                                           /*bare=*/true, scheduler, parent);
    // The separator (1) and the icon button (46) take 47 pixels beside the hold button, and half
    // of that is 23.5. In a card 300 wide the hold button is 253 wide with its middle at 126.5;
    // the shift puts its content at 150, the middle of the card. If either width changes, the
    // offset has to follow.
    button->setContentCenterOffset(CloseAndHoldGroup::holdContentCenterOffset);
    button->setHoldDuration(seconds);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QHBoxLayout *holdRow(HoldToConfirmButton *button, QWidget *separator, QWidget *iconButton)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(button, 1);
    row->addWidget(separator);
    row->addWidget(iconButton);
    return row;
}

} // namespace

// The controls are children of this group, so Qt deletes them with it. The delete row starts with
// the message for a note without reminders; refresh() replaces it with one made from the note's
// own.
CloseAndHoldGroup::CloseAndHoldGroup(NotePopoverHost &host, Scheduler &scheduler,
                                     QWidget *parent)
    : PopoverSection(parent), m_host(host),
      m_closeNote(new PopoverRowButton(PopoverRowButton::Kind::plain, QStringLiteral("xmark"),
                                       tr("Close Note"), scheduler, this)),
      m_archive(makeHoldButton({tr("Hold to Archive..."), tr("Hold to Archive..."), tr("Archived"),
                                tr("Archive this note?"),
                                tr("The note will be saved as a text file in your archives "
                                   "folder."),
                                tr("Archive")},
                               "archivebox", HoldToConfirmTint::Archive, archiveHoldSeconds,
                               scheduler, this)),
      m_delete(makeHoldButton({tr("Hold to Delete..."), tr("Hold to Delete..."), tr("Deleted"),
                               tr("Delete this note?"), NoteActionRules::deleteConfirmMessage({}),
                               tr("Delete")},
                              "trash", HoldToConfirmTint::Destructive, deleteHoldSeconds,
                              scheduler, this)),
      m_openLibrary(new PopoverIconButton(QStringLiteral("house"), tr("Open Library"), false,
                                          scheduler, this)),
      m_openSettings(new PopoverIconButton(QStringLiteral("gearshape"), tr("Open Settings"), true,
                                           scheduler, this))
{
    m_closeNote->setInk(PopoverRowButton::Ink::muted);
    m_openLibrary->setCursor(Qt::PointingHandCursor);

    // The shell's untinted close card stands behind the rows.
    auto *inside = new QVBoxLayout(this);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(0);
    inside->addWidget(m_closeNote);
    inside->addWidget(new SectionDivider(PopoverSurfaces::insideCloseCard, this));
    inside->addLayout(holdRow(m_archive, new VerticalSeparator(this), m_openLibrary));
    inside->addWidget(new SectionDivider(PopoverSurfaces::insideCloseCard, this));
    inside->addLayout(holdRow(m_delete, new VerticalSeparator(this), m_openSettings));

    connect(m_closeNote, &QAbstractButton::clicked, this, [this] { m_host.closeNote(m_noteID); });
    // The callback can come after the popover is gone, so it holds the row in a QPointer, which
    // turns null when the row is deleted, and does not touch the group. What archiveNote returns
    // goes straight to the hold control; a `false` in the callback takes the row back later.
    m_archive->setOnConfirm([this] {
        return m_host.archiveNote(m_noteID, [row = QPointer(m_archive)](bool started) {
            if (row && !started)
                row->actionDidNotStart();
        });
    });
    m_delete->setOnConfirm([this] { return m_host.requestDeleteNote(m_noteID); });
    connect(m_openLibrary, &QAbstractButton::clicked, this,
            [this] { m_host.openLibrary(m_noteID); });
    connect(m_openSettings, &QAbstractButton::clicked, this,
            [this] { m_host.openSettings(m_noteID); });
}

void CloseAndHoldGroup::refresh(const PopoverSnapshot &snapshot)
{
    m_noteID = snapshot.noteID;
    // A locked note never counts as blank: its text is not in view.
    const bool blank = snapshot.note && !snapshot.note->isLocked && snapshot.note->isBlank();
    // Restated both ways on each refresh, so a row that fired on one click while the note was
    // blank asks for the hold again once the note has text.
    m_archive->setInstantFire(blank);
    m_delete->setSkipsAlert(blank);
    m_delete->setInstantFire(blank);
    m_delete->setConfirmMessage(NoteActionRules::deleteConfirmMessage(
        snapshot.note ? snapshot.note->reminders : QList<NoteReminder>{}));

    // Guards the dereference below: with the note gone, && stops before canArchive reads
    // snapshot.note. Closing, the library and the settings need no record and depend on the host
    // alone.
    const bool hasRecord = snapshot.note.has_value();
    m_closeNote->setEnabled(m_host.offers(NotePopoverHost::Operation::closeNote));
    m_archive->setEnabled(hasRecord && m_host.offers(NotePopoverHost::Operation::archiveNote) &&
                          NoteActionRules::canArchive(snapshot.note->isLocked,
                                                      snapshot.unlocked));
    m_delete->setEnabled(hasRecord && m_host.offers(NotePopoverHost::Operation::requestDeleteNote));
    m_openLibrary->setEnabled(m_host.offers(NotePopoverHost::Operation::openLibrary));
    m_openSettings->setEnabled(m_host.offers(NotePopoverHost::Operation::openSettings));

    m_closeNote->setAppearance(snapshot.darkAppearance, snapshot.accentTint, snapshot.accentForeground);
    m_openLibrary->setDark(snapshot.darkAppearance);
    m_openSettings->setDark(snapshot.darkAppearance);
}
