#pragma once

#include "editor/ChromeDragPhase.h"
#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/EditorFormattingStore.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "model/values/Rgb.h"
#include "windows/window/NoteEditorResolvedAppearance.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

class AttachmentIntakeServices;
class UserDefaults;
class MirvoTextView;
class LinkOpener;
class NoteStore;
class QVBoxLayout;
class RichTextEditorHost;
class Scheduler;
enum class StickyColor : quint8;
struct NoteRecord;
struct RichTextEditor;

// Hosts the note's editor: the text view in the note's scroll view, loaded from the store's
// record and writing what is typed back through the store's single update entry. The callbacks
// hold the store and the note's identifier, never this widget, so an edit made just before the
// window closes still reaches the store. It is updated only when one of its inputs changes or
// the note's record moved.
class NoteEditorSurface : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        QUuid noteID;
        QString text;
        double fontSize = 18;
        NoteFontChoice fontChoice;
        NoteEditorResolvedAppearance appearance;
        int nwmStateRevision = 0;
        int crossNoteRevision = 0;
        bool isDormant = false;
        // A locked note's sealed face shows: no editor exists, so no text view or undo history
        // keeps the body in memory.
        bool isSealed = false;
        bool isCollapsed = false;
        bool titleShown = false;
        bool nativeTitleAreaHovered = false;
        bool isStackColumnMember = false;
        bool customSortActive = false;
        bool peekArrowOnCloseEdge = false;
        TitleAlignment titleAlignment = TitleAlignment::Center;
        bool titleDividerHidden = false;
        bool titleRainbow = false;
        bool titleAlwaysShown = false;
        double effectiveOpacity = 1;
        double effectiveTextOpacity = 1;
        ImagePlacement imagePlacement = ImagePlacement::Inline;
        bool cleanLinksEnabled = true;
        bool smartCalcEnabled = true;
        bool slashCommandsEnabled = true;
        bool markdownShortcutsEnabled = true;
        bool coloredScrollersEnabled = true;
        bool badgesOnLeft = false;
        CloseButtonXStyle closeButtonXStyle = CloseButtonXStyle::Classic;
        double titleRightReserved = 0;
        // The chrome's sliding peek hides the scrollers; read when the editor is updated and
        // no part of the comparison.
        std::function<bool()> isSlidingPeek;

        // The hover of a stack column member's title area changes nothing in its editor.
        bool operator==(const Inputs &other) const;
    };

    // The title embedded above the text, as its features will show it.
    struct EmbeddedTitle
    {
        QString text;
        Rgb color;
        Rgb closeColor;
        std::optional<QList<Rgb>> rainbowPalette;
        bool showsClose = true;
    };
    // None while the title is hidden.
    std::optional<EmbeddedTitle> embeddedTitle(const NoteRecord &record) const;
    // What the embedded title's controls ask of the window manager, for a note identifier;
    // an absent action hides or disables what would call it.
    struct TitleActions
    {
        std::function<void(const QUuid &, const QString &)> scheduleTitleCommit;
        std::function<void(const QUuid &)> openReminderPanel;
        std::function<void(const QUuid &, bool pinned)> setPinned;
        std::function<void(const QUuid &)> lockNote;
        std::function<void(const QUuid &)> removeLock;
        std::function<void(const QUuid &)> deleteNote;
        std::function<void(const QUuid &)> closeNote;
    };
    void setTitleActions(TitleActions actions) { m_titleActions = std::move(actions); }

    // The note colour the automatic code theme follows: none for a custom colour.
    static std::optional<StickyColor> noteColorForAutomaticCodeTheme(const NoteRecord &record);

    explicit NoteEditorSurface(QWidget *parent = nullptr);
    ~NoteEditorSurface() override;

    // The store the note is read from and edits are written to; without one the editor shows
    // the inputs' text and persists nothing.
    void setStore(NoteStore *store);
    // Where links clicked in the text open; without it they stay closed.
    void setLinkOpener(LinkOpener *opener) { m_linkOpener = opener; }
    // What files dropped or pasted into the note reach; without it nothing is imported.
    void setIntakeServices(std::shared_ptr<AttachmentIntakeServices> services);
    // Where new code and text blocks find the user's default themes, and where a block's theme
    // is made the default.
    void setUserDefaults(UserDefaults *defaults);
    // The clock the editor's delays run on, the application's own unless set before the note.
    void setScheduler(Scheduler &scheduler) { m_scheduler = &scheduler; }
    // Brings a note forward as a due reminder would; its focus timers running out call it.
    void setReminderSurfacing(std::function<void(const QUuid &noteID)> surface)
    {
        m_reminderSurfacing = std::move(surface);
    }
    // Whether the stack of a note is being dragged: the editor holds still meanwhile.
    void setStackDragProbe(std::function<bool(const QUuid &noteID)> probe)
    {
        m_stackDragProbe = std::move(probe);
    }
    // Where the editor's formatting state goes, the shared store unless set before the note.
    void setFormattingStore(EditorFormattingStore &store) { m_formattingStore = &store; }
    // Applies new inputs; answers whether the editor was updated.
    bool setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    // How many times the editor was updated.
    int buildCount() const { return m_buildCount; }
    // The editor waits for the window to be seen (see the class comment); set before the first
    // inputs. What the window shows first is the same either way.
    void waitForExposure();
    bool isEditorWaiting() const { return m_editorWaits; }
    // Builds an editor that waits, now.
    void buildWaitingEditor();
    // Builds an editor that waits: whatever asks for the text is what it is built for.
    MirvoTextView *textView();
    // The text view if there is one, without building it.
    MirvoTextView *builtTextView() const;
    // The note's chrome around the text, kept for every editor built: where a drag of the
    // text's window drag zone is reported, and the widgets over the text that are the title's
    // controls.
    void setChrome(std::function<void(const ChromeDragPhase &)> dragHandler,
                   const QList<QWidget *> &titleControls);

    // While the window is dragged, the title's close button, accessory and object badges hide.
    void setWindowDragging(bool dragging);

    // The note window's live resize, for the scroller (hidden throughout and just after).
    void setLiveResizing(bool resizing);

    // Shows what the store now holds of the note when its content revision moved. The note
    // window calls it for each change of its note, so other notes' changes cost nothing here.
    void syncWithStore();

    // Hands this note's pending edit to the store now; true when nothing is left pending.
    bool flushPendingEdits();
    // The same for every editor of the process, including those whose window just closed.
    static bool flushAllPendingEdits();
    // The program is ending: a text still loading in slices loads no further.
    void stopLoadingForQuit();

Q_SIGNALS:
    // A text view was built: when first needed, and again after the editor went (a note
    // locked, then opened). builtTextView() gives it, so watchers need not know its class.
    void textViewBuilt();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the shown content was read at. The store bumps a note's content revision whenever
    // any field the editor shows changes, so an equal stamp means there is nothing to compare.
    struct ShownStamp
    {
        quint64 contentRevision = 0;
        bool defaultBold = false;
        bool defaultItalic = false;
        bool defaultUnderline = false;

        bool operator==(const ShownStamp &) const = default;
    };

    // The note's current stamp; none while the store lacks the note (a note put back under
    // the same identifier keeps its old revision, so absence always forces a comparison).
    std::optional<ShownStamp> currentStamp() const;
    void rebuild();
    void buildOrUpdateEditor();
    void settleShownEditor();
    void dropEditor();
    const NoteRecord *storedRecord() const;
    void loadRichTextIfMissing() const;
    RichTextEditor editorValue() const;
    void applyChrome();
    void addEmbeddedTitle(RichTextEditor &value, const NoteRecord &record) const;

    Inputs m_inputs;
    QPointer<NoteStore> m_store;
    LinkOpener *m_linkOpener = nullptr; // lives as long as the program
    std::shared_ptr<AttachmentIntakeServices> m_intakeServices;
    UserDefaults *m_userDefaults = nullptr;
    Scheduler *m_scheduler;
    QPointer<EditorFormattingStore> m_formattingStore;
    std::function<bool(const QUuid &noteID)> m_stackDragProbe;
    std::function<void(const QUuid &noteID)> m_reminderSurfacing;
    TitleActions m_titleActions;
    QVBoxLayout *m_layout;
    std::unique_ptr<RichTextEditorHost> m_host;
    std::optional<ShownStamp> m_shownStamp;
    std::function<void(const ChromeDragPhase &)> m_chromeDragHandler;
    QList<QPointer<QWidget>> m_titleControls;
    mutable bool m_richTextMissingOnDisk = false;
    bool m_editorWaits = false;
    int m_buildCount = 0;
};
