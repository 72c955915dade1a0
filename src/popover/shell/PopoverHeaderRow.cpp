/*
 * Pairs a title label with an eye button and turns clicks on the eye into preference writes. Data
 * comes in by two paths: refresh draws the title, icon and label from the snapshot, while a click
 * works out the next state from the store's current preferences. The click handler changes no
 * widget itself, so the eye keeps its old look until the next refresh.
 */
#include "popover/shell/PopoverHeaderRow.h"

#include "model/popover/TitleVisibilityCycle.h"
#include "popover/shell/PopoverSnapshot.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "store/NoteStore.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

PopoverHeaderRow::PopoverHeaderRow(NoteStore &store, const QUuid &noteID, QWidget *parent)
    : PopoverSection(parent), m_store(store), m_noteID(noteID), m_title(new QLabel(this)),
      m_eye(new QToolButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(9);
    // A title such as "<b>Plan</b>" appears as typed instead of being read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    row->addWidget(m_title, 1);
    m_eye->setAutoRaise(true);
    m_eye->setFocusPolicy(Qt::TabFocus);
    row->addWidget(m_eye);
    connect(m_eye, &QToolButton::clicked, this, &PopoverHeaderRow::cycleTitleVisibility);
}

void PopoverHeaderRow::refresh(const PopoverSnapshot &snapshot)
{
    // With the note gone, the row keeps the title and eye it last showed.
    if (!snapshot.note)
        return;
    m_title->setText(snapshot.note->displayTitle());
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

void PopoverHeaderRow::cycleTitleVisibility()
{
    const AppPreferences &preferences = m_store.preferences();
    const TitleVisibilityCycle::Change change = TitleVisibilityCycle::next(
        TitleVisibilityCycle::state(preferences.notesWithVisibleTitles.contains(m_noteID),
                                    preferences.notesWithHiddenTitleDividers.contains(m_noteID)));
    // Only the flags the step changes are written. When both are set, the divider's flag is
    // already stored by the time the title's is.
    if (change.dividerHidden)
        m_store.setTitleDividerHidden(m_noteID, *change.dividerHidden);
    if (change.titleVisible)
        m_store.setTitleVisible(m_noteID, *change.titleVisible);
}
