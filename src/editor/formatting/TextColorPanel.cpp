/*
 * A single tool window, built on first use, passes each colour picked in it to one target text
 * view. The window, the store and the target sit in one shared State as QPointers, so each reads
 * as null once its object is destroyed. Opening the panel for a view moves the target there;
 * closing the window, releasing the view or changing the store lets it go. The store is read only
 * while the window is being built, so a change of store deletes the window and the next use builds
 * another.
 */
#include "editor/formatting/TextColorPanel.h"

#include "editor/formatting/NoteTextColours.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/ColorMath.h"
#include "model/values/AssignIfChanged.h"
#include "store/NoteStore.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/NoteColorPickerSectionControl.h"
#include "widgets/color/SavedNoteColorsView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace TextColorPanel {

namespace {

// Declared ahead because PanelWindow calls them, while their bodies need State, which in turn
// points to a PanelWindow.
void applyToTarget(const QString &hex);
void dropTarget();

// Closing the panel lets its text view go.
class PanelWindow : public QWidget
{
public:
    // Without a store there are no saved colours to offer, so the picker takes its compact layout
    // and is the window's only content.
    explicit PanelWindow(NoteStore *store)
        : QWidget(nullptr, Qt::Tool),
          m_picker(new MirvoColorPicker(store ? MirvoColorPicker::Layout::Full
                                              : MirvoColorPicker::Layout::Compact))
    {
        setWindowTitle(QCoreApplication::translate("TextColorPanel", "Colors"));
        // Connected before the early return below, so the picker colours the target with or
        // without a store.
        connect(m_picker, &MirvoColorPicker::hexChanged, this, &applyToTarget);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        // The window is held to its layout's size hint and cannot be resized by the user.
        column->setSizeConstraint(QLayout::SetFixedSize);
        if (!store) {
            column->addWidget(m_picker);
            return;
        }
        // The saved colours live in the preferences; the panel reads and edits them there.
        const QList<NoteColorPickerSection> sections{NoteColorPickerSection::MyColors,
                                                     NoteColorPickerSection::Custom};
        auto *sectionControl =
            new NoteColorPickerSectionControl(sections, NoteColorPickerSection::Custom, this);
        auto *pages = new QStackedWidget(this);
        auto *saved = new SavedNoteColorsView({}, pages);
        pages->addWidget(saved);
        // The picker was created without a parent; the stack takes it over here, as the column
        // layout does in the form without a store.
        pages->addWidget(m_picker);
        pages->setCurrentWidget(m_picker);
        column->addWidget(sectionControl);
        column->addWidget(pages);
        connect(sectionControl, &NoteColorPickerSectionControl::selectionChanged, pages,
                [pages, saved, this](NoteColorPickerSection section) {
                    pages->setCurrentWidget(section == NoteColorPickerSection::MyColors
                                                ? static_cast<QWidget *>(saved)
                                                : m_picker);
                });

        const auto showSaved = [this, saved](const AppPreferences &preferences) {
            saved->setColors(preferences.savedNoteColorHexes);
            m_picker->setSavedHexes(preferences.savedNoteColorHexes);
        };
        // The signal reports only later changes, so the colours already saved are shown once by
        // hand.
        showSaved(store->preferences());
        connect(store, &NoteStore::preferencesChanged, this, showSaved);
        // The window can outlive the store, so the edits below hold it weakly and do nothing once
        // it is gone.
        QPointer<NoteStore> owner(store);
        // Each edit starts from the store's current preferences and replaces only the saved
        // colours, so other settings changed meanwhile are kept. The pages are not touched here;
        // showSaved refreshes them when the store signals.
        const auto editSaved = [owner](auto &&edit) {
            if (!owner)
                return;
            AppPreferences preferences = owner->preferences();
            preferences.savedNoteColorHexes = edit(preferences.savedNoteColorHexes);
            owner->setPreferences(std::move(preferences));
        };
        connect(m_picker, &MirvoColorPicker::saveRequested, this, [editSaved](const QString &hex) {
            editSaved([&hex](const QStringList &hexes) {
                return AppPreferences::addingSavedNoteColor(hex, hexes);
            });
        });
        connect(saved, &SavedNoteColorsView::removeRequested, this,
                [editSaved](const QString &hex) {
                    editSaved([&hex](const QStringList &hexes) {
                        return AppPreferences::removingSavedNoteColor(hex, hexes);
                    });
                });
        // The colour is applied directly, so the text takes it whether or not setHex makes the
        // picker signal a change.
        connect(saved, &SavedNoteColorsView::selectRequested, this,
                [this, saved](const QString &hex) {
                    m_picker->setHex(hex);
                    saved->setSelectedHex(hex);
                    applyToTarget(hex);
                });
        // The saved page's selection follows the picker, also while that page is hidden.
        connect(m_picker, &MirvoColorPicker::hexChanged, saved,
                [saved](const QString &hex) { saved->setSelectedHex(hex); });
    }

    MirvoColorPicker *picker() const { return m_picker; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    MirvoColorPicker *m_picker;
};

struct State
{
    QPointer<PanelWindow> panel;
    QPointer<NoteStore> store;
    QPointer<MirvoTextView> target;
};

State &state()
{
    static State current;
    return current;
}

// With no target, or one already destroyed, the colour is dropped without effect.
void applyToTarget(const QString &hex)
{
    if (MirvoTextView *view = state().target)
        view->textColours().handleColorPanelChange(ColorMath::colorFromHex(hex).toQColor());
}

// The view's own flag and the target here have to agree, so the flag is cleared while the view can
// still be reached. A view already destroyed needs only the pointer cleared.
void dropTarget()
{
    State &current = state();
    if (current.target)
        current.target->textColours().setColorPanelTarget(false);
    current.target.clear();
}

// Closing only hides the window, which stays in State with its picker; the next open shows the
// same one with a new target.
void PanelWindow::closeEvent(QCloseEvent *event)
{
    dropTarget();
    QWidget::closeEvent(event);
}

// The store may be null at this point, which gives the compact form. The pointer is also null
// after setStore deletes the window, so this is where the replacement is built.
PanelWindow &panel()
{
    State &current = state();
    if (!current.panel)
        current.panel = new PanelWindow(current.store);
    return *current.panel;
}

} // namespace

QWidget &shared()
{
    return panel();
}

MirvoColorPicker &picker()
{
    return *panel().picker();
}

void setStore(NoteStore *store)
{
    State &current = state();
    // Setting the same store again keeps the window and its target as they are.
    if (!assignIfChanged(current.store, store))
        return;
    // Deleting the window does not run its closeEvent, so the view has to be let go here or its
    // flag would stay set.
    dropTarget();
    delete current.panel;
}

void open(MirvoTextView &view)
{
    PanelWindow &window = panel();
    // The earlier view's flag is cleared before the new one's is set. When the same view opens the
    // panel again, this order leaves its flag on.
    dropTarget();
    State &current = state();
    current.target = &view;
    view.textColours().setColorPanelTarget(true);
    window.show();
    window.raise();
}

void release(const MirvoTextView &view)
{
    // A view that has already lost the panel to another must not take it away from the new target.
    if (state().target == &view)
        dropTarget();
}

MirvoTextView *target()
{
    return state().target;
}

} // namespace TextColorPanel
