/*
 * Shows a note's title as a label and swaps in a text field while it is being edited. m_field
 * marks the mode and is set only while the editor is open. A press on the label opens it; the
 * field's commit, its loss of focus or the hiding of the box closes it, all through
 * setEditingName. Typed text goes to the host at every change, the final text at the end, and the
 * label is then filled from the store. The eye button separately steps the title's visibility in
 * the preferences.
 */
#include "popover/header/PopoverTitleBox.h"

#include "model/popover/PopoverTitleRules.h"
#include "model/popover/QuickActionLooks.h"
#include "model/popover/TitleVisibilityCycle.h"
#include "platform/desktop/fonts/Fonts.h"
#include "popover/shell/PopoverSnapshot.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "store/NoteStore.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/input/AutoFocusTextField.h"
#include "windows/services/NotePopoverHost.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFocusEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace {

constexpr int fieldHeight = 22;

} // namespace

PopoverTitleBox::PopoverTitleBox(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
    : SectionCardView(8, parent), m_host(host), m_noteID(noteID), m_title(new QLabel(this)),
      m_counter(new QLabel(this)), m_eye(new QToolButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(7, 5, 7, 5);
    row->setSpacing(4);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Fonts::system(13));
    // The label is at least as high as the editor, so that opening the editor does not stretch the
    // row.
    m_title->setMinimumHeight(fieldHeight);
    m_title->setCursor(Qt::IBeamCursor);
    m_title->setAccessibleName(tr("Note title"));
    m_title->setAccessibleDescription(tr("Opens title editing"));
    m_title->installEventFilter(this);
    row->addWidget(m_title, 1);
    m_counter->setFont(Fonts::system(10, QFont::Medium));
    m_counter->hide();
    row->addWidget(m_counter);
    m_eye->setAutoRaise(true);
    m_eye->setFocusPolicy(Qt::TabFocus);
    row->addWidget(m_eye);
    connect(m_eye, &QToolButton::clicked, this, &PopoverTitleBox::cycleTitleVisibility);
}

void PopoverTitleBox::refresh(const PopoverSnapshot &snapshot)
{
    if (!snapshot.note)
        return;
    const NoteRecord &note = *snapshot.note;
    showTitle(note);
    if (m_field) {
        m_field->setBoundText(note.title);
        showCounter(note.title);
    }

    const TitleVisibilityCycle::State state =
        TitleVisibilityCycle::state(snapshot.titleVisible, snapshot.titleDividerHidden);
    m_symbol = TitleVisibilityCycle::symbol(state);
    m_eye->setIcon(SymbolRegistry::icon(m_symbol, PopoverSurfaces::mutedInk(snapshot.darkAppearance),
                                        11));
    // Shown as plain text, as the title's own words are.
    const QString label =
        QCoreApplication::translate("TitleVisibilityCycle", TitleVisibilityCycle::label(state));
    m_eye->setToolTip(label);
    m_eye->setAccessibleName(label);
}

void PopoverTitleBox::setEditingName(bool editing)
{
    // Commit, focus loss and hiding may each ask to close the editor; whichever comes first does
    // the work and the others return here.
    if (editing == isEditingName())
        return;
    if (editing) {
        auto *field =
            new AutoFocusTextField(tr("Untitled"), PopoverTitleRules::maximumLength, this);
        field->setFont(Fonts::system(13));
        field->setFixedHeight(fieldHeight);
        field->setAccessibleName(tr("Note title"));
        field->setAccessibleDescription(
            tr("Type a note title. Press Return or Escape to finish editing."));
        // Starts from the real title, not the label's words: for an untitled note the label shows
        // a numbered name while the field stays empty. Filled before onTextChange is set, so that
        // this text is not stored as typing.
        field->setBoundText(m_renderedTitle);
        field->onTextChange = [this](const QString &text) {
            m_host.storeTypedTitle(m_noteID, text);
            showCounter(text);
        };
        field->onCommit = [this] { setEditingName(false); };
        field->installEventFilter(this);
        m_field = field;
        // The cast relies on the QHBoxLayout made in the constructor. The field goes in front of
        // the label, which stays in the layout but hidden.
        static_cast<QHBoxLayout *>(layout())->insertWidget(0, field, 1);
        m_title->hide();
        field->show();
        showCounter(m_renderedTitle);
        return;
    }
    // Taken first: hiding the focused field loses its focus, which must not finish it again.
    AutoFocusTextField *field = std::exchange(m_field, nullptr);
    field->removeEventFilter(this);
    const QString typed = field->text();
    field->hide();
    // This may run inside the field's own commit callback or focus event, so the field must
    // outlive the call; its deletion waits for the event loop.
    field->deleteLater();
    m_counter->hide();
    m_title->show();
    m_host.storeFinishedTitle(m_noteID, typed);
    // What was stored may differ from what was typed ("Idea 2"); shown before the next refresh.
    if (const std::optional<NoteRecord> note = m_host.store().noteByID(m_noteID))
        showTitle(*note);
}

void PopoverTitleBox::showCounter(const QString &title)
{
    const std::optional<PopoverTitleRules::Counter> counter = PopoverTitleRules::counter(title);
    // Hidden outside editing, and during it whenever the rules give no counter for the title.
    m_counter->setVisible(m_field && counter);
    if (!counter)
        return;
    m_counter->setText(counter->text);
    QPalette palette = m_counter->palette();
    palette.setColor(QPalette::WindowText, counter->orange
                                               ? QuickActionLooks::orange().toQColor()
                                               : this->palette().color(QPalette::PlaceholderText));
    m_counter->setPalette(palette);
}

void PopoverTitleBox::showTitle(const NoteRecord &note)
{
    // The stored title is kept as it is, even when empty; only the label gets the fallback name.
    m_renderedTitle = note.title;
    const bool untitled = note.title.isEmpty();
    m_title->setText(untitled ? note.numberedDisplayTitle(m_host.store().notes()) : note.title);
    // The fallback looks like a placeholder.
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText,
                     this->palette().color(untitled ? QPalette::PlaceholderText
                                                    : QPalette::WindowText));
    m_title->setPalette(palette);
}

// A press on the label is consumed. A focus loss still goes on to the field after the edit has
// ended, which works because the field is deleted later and not at once.
bool PopoverTitleBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        setEditingName(true);
        return true;
    }
    // A context menu of the field takes the focus for a while without ending the edit.
    if (m_field && watched == m_field && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        setEditingName(false);
    return SectionCardView::eventFilter(watched, event);
}

void PopoverTitleBox::hideEvent(QHideEvent *event)
{
    // The popover closed or changed face with the editor open.
    setEditingName(false);
    SectionCardView::hideEvent(event);
}

void PopoverTitleBox::cycleTitleVisibility()
{
    NoteStore &store = m_host.store();
    const AppPreferences &preferences = store.preferences();
    // The state comes from the store, not the last snapshot, so quick clicks each step on from the
    // one before without waiting for a refresh.
    const TitleVisibilityCycle::Change change = TitleVisibilityCycle::next(
        TitleVisibilityCycle::state(preferences.notesWithVisibleTitles.contains(m_noteID),
                                    preferences.notesWithHiddenTitleDividers.contains(m_noteID)));
    // Only the parts this step changes are set. Both were worked out before the first write, so
    // that write cannot alter the second.
    if (change.dividerHidden)
        store.setTitleDividerHidden(m_noteID, *change.dividerHidden);
    if (change.titleVisible)
        store.setTitleVisible(m_noteID, *change.titleVisible);
}
