/*
 * Keeps two popovers in step with the shared sidebar state. sync() compares that state with what
 * was last handled here: the colour popover follows the folder whose colour is being picked, the
 * emoji picker a token that changes with each request. Picks go through SidebarFolderActions,
 * which updates the state, and a dismissal of the colour popover is written back to it as well.
 * The popovers belong to the sidebar widget and may vanish first, so they are checked before use.
 */
#include "library/sidebar/menu/SidebarFolderPopovers.h"

#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/menu/SidebarColorPopoverView.h"
#include "library/sidebar/menu/SidebarFolderActions.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/pickers/EmojiStickerPickerView.h"
#include "widgets/popovers/SafePopover.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QFrame>

namespace {

QRect folderPopoverGlobalRect(const QWidget &widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

} // namespace

SidebarFolderPopovers::SidebarFolderPopovers(SidebarHost &host, QObject *parent)
    : QObject(parent), m_host(host),
      m_colorPopover(new SafePopover(host.sidebarWidget(),
                                     {[this] {
                                          // Presented only while the state names the very folder
                                          // this popover was opened for. Once the state has moved
                                          // from folder A to B, A's popover counts as closed.
                                          const auto &shown =
                                              m_host.sidebarState().colorPickerFolder;
                                          return shown && shown->id == m_colorPopoverFolderID;
                                      },
                                      [this](bool presented) {
                                          // Only a dismissal comes back: a click elsewhere, or a
                                          // show that failed.
                                          SidebarState &state = m_host.sidebarState();
                                          // When the state has moved on from folder A to B, a late
                                          // dismissal of A's popover finds differing IDs and
                                          // leaves the request for B alone.
                                          if (presented || !state.colorPickerFolder ||
                                              state.colorPickerFolder->id != m_colorPopoverFolderID)
                                              return;
                                          state.colorPickerFolder.reset();
                                          m_colorPopoverFolderID.reset();
                                          m_host.stateDidChange();
                                      }},
                                     host.scheduler())),
      m_emojiPicker(new SafePopover(host.sidebarWidget(),
                                    {[this] { return m_emojiPickerShown; },
                                     [this](bool presented) {
                                         // The shared state has no field for the picker being
                                         // open; this flag is all there is to keep current.
                                         m_emojiPickerShown = presented;
                                     }},
                                    host.scheduler())),
      // Made after requests were made: none of them opens the picker.
      m_emojiToken(host.sidebarState().emojiPaletteToken)
{
    // The rectangle handed in is ignored. The anchor is looked up at the time of showing, so the
    // popover sits beside the row as it is then.
    m_colorPopover->setPresenter([this](QFrame &popover, const QRect &, Qt::Edge edge) {
        return SafePopover::showBeside(
            popover, folderPopoverGlobalRect(anchorFor(m_colorPopoverFolderID)), edge);
    });
    m_emojiPicker->setPresenter([this](QFrame &popover, const QRect &, Qt::Edge edge) {
        const auto &waiting = m_host.sidebarState().emojiPickerFolder;
        return SafePopover::showBeside(
            popover,
            folderPopoverGlobalRect(anchorFor(waiting ? std::optional(waiting->id) : std::nullopt)),
            edge);
    });
}

SidebarFolderPopovers::~SidebarFolderPopovers()
{
    // The bindings and presenters capture this object, so the popovers must not outlive it. If the
    // sidebar went first the pointers are null and delete does nothing.
    delete m_colorPopover.data();
    delete m_emojiPicker.data();
}

QFrame *SidebarFolderPopovers::colorPopover() const
{
    return m_colorPopover ? m_colorPopover->popover() : nullptr;
}

QFrame *SidebarFolderPopovers::emojiPicker() const
{
    return m_emojiPicker ? m_emojiPicker->popover() : nullptr;
}

void SidebarFolderPopovers::sync()
{
    // Nothing shows once the sidebar has gone.
    if (!m_colorPopover || !m_emojiPicker)
        return;
    syncColorPopover();
    // Only a difference counts, not its size: a token that went from 3 to 5 between two renders
    // opens the picker once.
    const int token = m_host.sidebarState().emojiPaletteToken;
    if (token == m_emojiToken)
        return;
    // Opened once for however many requests came since the last render, after this one.
    m_emojiToken = token;
    // The sidebar may go before the posted call runs, which is why openEmojiPicker() checks its
    // pointer again.
    m_host.scheduler().post(this, [this] { openEmojiPicker(); });
}

void SidebarFolderPopovers::syncColorPopover()
{
    const std::optional<NoteFolder> &wanted = m_host.sidebarState().colorPickerFolder;
    const std::optional<QUuid> wantedID = wanted ? std::optional(wanted->id) : std::nullopt;
    // Covers a first request, a closed picker and a change of folder alike; two empty values are
    // equal and leave things as they are.
    if (wantedID != m_colorPopoverFolderID) {
        // Another folder's popover is replaced, not reused.
        m_colorPopover->dismiss();
        // Set only after the dismissal. Were it set first, a dismissal reported for the old
        // popover would match the new folder and cancel its request.
        m_colorPopoverFolderID = wantedID;
    }
    if (!wanted || m_colorPopover->popover())
        return;
    // Also again while it waits for a shown window.
    const NoteFolder folder = *wanted;
    // The builder gets its own copy of the folder, since `wanted` refers to shared state that can
    // be cleared while the popover is up.
    m_colorPopover->update(true, Qt::BottomEdge, [this, folder] { return colorContent(folder); });
}

QWidget *SidebarFolderPopovers::colorContent(const NoteFolder &folder)
{
    QList<SidebarColorPopoverView::Swatch> swatches;
    for (const SidebarColors::PaletteEntry &entry : SidebarColors::folderColorPalette()) {
        swatches.append({entry.name, entry.hex});
    }
    // The ring marks the colour the folder has now.
    const std::optional<NoteFolder> current = m_host.store().folderByID(folder.id);
    // Should the store no longer have the folder, the colour from the copy is used.
    return new SidebarColorPopoverView(
        swatches, current ? current->colorHex : folder.colorHex, m_host.isDark(),
        [this, folder](const QString &hex) {
            SidebarFolderActions::applySwatchColor(m_host, folder, hex);
            // The action has just cleared the wanted folder, so this closes the popover at once
            // instead of at the next render.
            syncColorPopover();
        },
        [this, folder] {
            SidebarFolderActions::openEmojiPaletteFromPopover(m_host, folder);
            // The full sync() is needed here: besides closing this popover, the action has raised
            // the emoji token.
            sync();
        });
}

void SidebarFolderPopovers::openEmojiPicker()
{
    if (!m_emojiPicker)
        return;
    // A picker still open from an earlier request is closed first, so that the new one is built
    // with the current folder's emoji.
    closeEmojiPicker();
    // Must follow the close, which clears the flag, and precede update(), as the binding answers
    // with it.
    m_emojiPickerShown = true;
    const auto &waiting = m_host.sidebarState().emojiPickerFolder;
    const QString currentEmoji =
        waiting ? SidebarColors::folderEmoji(waiting->glyphEmoji).value_or(QString()) : QString();
    m_emojiPicker->update(true, Qt::RightEdge, [this, currentEmoji] {
        auto *picker = new EmojiStickerPickerView(
            currentEmoji, false,
            [this](const QString &emoji) {
                SidebarFolderActions::applyPickedEmoji(m_host, emoji);
                // Later picks would reach no folder.
                closeEmojiPicker();
            },
            m_host.services().libraryUserDefaults());
        connect(picker, &EmojiStickerPickerView::closeRequested, this,
                [this] { closeEmojiPicker(); });
        return picker;
    });
}

void SidebarFolderPopovers::closeEmojiPicker()
{
    // Cleared before the dismissal, so the binding already answers "not shown" while the popover
    // closes.
    m_emojiPickerShown = false;
    if (m_emojiPicker)
        m_emojiPicker->dismiss();
}

QWidget &SidebarFolderPopovers::anchorFor(const std::optional<QUuid> &folderID) const
{
    if (folderID) {
        QWidget *row = m_host.rowWidget(LibrarySection::folder(*folderID));
        // A row that exists but is hidden has no useful place on screen, so it counts as absent.
        if (row && row->isVisible())
            return *row;
    }
    return m_host.sidebarWidget();
}
