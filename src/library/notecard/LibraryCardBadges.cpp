/*
 * Shows the lock, favourite and reminders badges of a card's item as one closed-up row. render()
 * reads the item from the host, sets each badge's visibility, symbol and texts, then places the
 * visible ones and announces a new size. sizeHint() reads the same item for itself, so render()
 * has to follow a change of the inputs for the badges and the size to agree. A click on the
 * reminders badge goes on to the library's card actions with the note's id.
 */
#include "library/notecard/LibraryCardBadges.h"

#include "library/notecard/LibraryCardBadgeGlyph.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryCardSlotHost.h"
#include "library/notecard/LibraryNoteCardInputs.h"
#include "library/notecard/LibraryReminderTooltip.h"
#include "model/library/LibraryItem.h"
#include "model/values/TranslationContext.h"
#include "widgets/painting/ColorMixing.h"
#include "windows/services/FullPictureCardActions.h"
#include "windows/services/LibraryServices.h"

namespace {

constexpr int libraryBadgeWidth = 12;
constexpr int libraryBadgeSpacing = 5;
constexpr int libraryBadgeHeight = 20;
// The reminders button's frame reaches this far past its place on each side.
constexpr int libraryBadgeButtonReach = 5;
constexpr double libraryBadgeOpacity = 0.72;

constexpr TranslationContext libraryBadgeText("LibraryNoteCard");

} // namespace

LibraryCardBadges::LibraryCardBadges(LibraryCardSlotHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_lock(new LibraryCardBadgeSign(this)),
      m_favorite(new LibraryCardBadgeSign(this)), m_reminders(new LibraryCardBadgeButton(this)),
      m_reminderTooltip(new LibraryReminderTooltipTracker(*m_reminders))
{
    m_reminders->setAccessibleDescription(libraryBadgeText("Opens this note's reminders"));
    connect(m_reminders, &QAbstractButton::clicked, this, &LibraryCardBadges::openReminders);
}

LibraryCardBadges::~LibraryCardBadges() = default;

bool LibraryCardBadges::appliesTo(const LibraryItem &item)
{
    // These are the flags sizeHint() counts, so false here goes with a hint of width 0.
    return item.isLocked || item.isPinned || item.hasReminders;
}

void LibraryCardBadges::render()
{
    const LibraryItem &item = m_host.cardInputs().item;
    const QColor color = ColorMixing::withOpacity(m_host.cardTextColor(), libraryBadgeOpacity);

    m_lock->setVisible(item.isLocked);
    if (item.isLocked) {
        // A locked note that is unlocked for the session keeps its badge and only changes to the
        // open lock.
        const bool open = item.isSessionUnlocked;
        const QString text = open ? libraryBadgeText("Unlocked") : libraryBadgeText("Locked");
        m_lock->showSymbol(open ? QStringLiteral("lock.open.fill") : QStringLiteral("lock.fill"),
                           color);
        m_lock->setAccessibleName(text);
        m_lock->setToolTip(text);
    }

    m_favorite->setVisible(item.isPinned);
    if (item.isPinned) {
        m_favorite->showSymbol(QStringLiteral("star.fill"), color);
        m_favorite->setAccessibleName(libraryBadgeText("Favorite"));
        m_favorite->setToolTip(libraryBadgeText("Favorited"));
    }

    m_reminders->setVisible(item.hasReminders);
    if (item.hasReminders) {
        const bool silenced = item.remindersSilenced;
        const QString label = silenced ? libraryBadgeText("Reminders silenced")
                                       : libraryBadgeText("Has active reminders");
        m_reminders->showSymbol(silenced ? QStringLiteral("zzz") : QStringLiteral("alarm.fill"),
                                color);
        m_reminders->setAccessibleName(label);
        // The item's own tooltip wins; the general label stands in only when the item has none.
        m_reminderTooltip->setText(item.reminderTooltip.value_or(label));
    }
    // Has to come after the visibility changes above, since the layout skips hidden badges.
    layOutBadges();
    updateGeometry();
}

QSize LibraryCardBadges::sizeHint() const
{
    const LibraryItem &item = m_host.cardInputs().item;
    const int count = int(item.isLocked) + int(item.isPinned) + int(item.hasReminders);
    // Handled apart because the formula below would give a width of -5 for no badges. Two badges
    // give 2 * 12 + 5 = 29, three give 3 * 12 + 2 * 5 = 46.
    if (count == 0)
        return {0, libraryBadgeHeight};
    return {count * libraryBadgeWidth + (count - 1) * libraryBadgeSpacing, libraryBadgeHeight};
}

void LibraryCardBadges::layOutBadges()
{
    int x = 0;
    for (QWidget *badge : {static_cast<QWidget *>(m_lock), static_cast<QWidget *>(m_favorite),
                           static_cast<QWidget *>(m_reminders)}) {
        // isHidden() tells whether the badge itself was hidden; isVisible() would also be false
        // while the card is not on screen yet, and the row would stay unplaced. A hidden badge
        // does not advance x, so lock and reminders alone sit at 0 and 17.
        if (badge->isHidden())
            continue;
        QRect place(x, 0, libraryBadgeWidth, libraryBadgeHeight);
        // Only the button's frame grows, to 22 wide; x still advances by the plain width. As the
        // second badge it spans 12 to 34, and its centred symbol stays where a 12 wide badge would
        // draw it. Whatever reaches past the group's own edges is clipped.
        if (badge == m_reminders)
            place.adjust(-libraryBadgeButtonReach, 0, libraryBadgeButtonReach, 0);
        badge->setGeometry(place);
        x += libraryBadgeWidth + libraryBadgeSpacing;
    }
    // Over its neighbours, as the last of the row.
    m_reminders->raise();
}

void LibraryCardBadges::openReminders()
{
    // No guard: a Ctrl- or select-mode click opens the reminders all the same.
    m_host.suppressNextTap();
    const LibraryItem &item = m_host.cardInputs().item;
    m_host.cardServices().library.libraryCardActions().openNoteReminders(item.id, std::nullopt);
}
