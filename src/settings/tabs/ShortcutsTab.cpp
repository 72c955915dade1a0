/*
 * Shows one row per configurable shortcut, stores what the user records and warns about clashes. A
 * capture button hands its result to applyCapturedShortcut(), which validates it, writes to the
 * store and, except for the local New Note key, has the shortcuts applied again. refresh()
 * compares the stored shortcuts with those other programs hold and puts a note under the rows
 * affected. Warnings share one line below the cards, which setMessage() fills and a timer started
 * by showMessage() clears.
 */
#include "settings/tabs/ShortcutsTab.h"

#include "model/preferences/AppPreferences.h"
#include "model/preferences/ShortcutValidation.h"
#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/controls/ModifierDoubleTapMenuButton.h"
#include "settings/controls/ShortcutCaptureButton.h"
#include "settings/tabs/TabRowPlaces.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/PreferencesServices.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

using Field = CapturedShortcut AppPreferences::*;

// The label has no parent yet; the layout it is added to gives it one, and with it an owner.
QLabel *shortcutsLabel(const QString &text, double points, QFont::Weight weight = QFont::Normal)
{
    auto *label = new QLabel(text);
    label->setFont(Fonts::system(points, weight));
    return label;
}

} // namespace

ShortcutsTab::ShortcutsTab(PreferencesServices &services, PreferencesWindow &window,
                           StandardTabPage &page)
    : StandardTab(services, window, page),
      m_fanModifier(new ModifierDoubleTapMenuButton(tr("Modifier to double-tap to summon Fan")))
{
    QVBoxLayout &column = page.column();
    column.addWidget(shortcutsLabel(tr("Keyboard Shortcuts"), 17, QFont::DemiBold));

    auto *peekAndFan = new GeneralSectionCard(tr("Peek & Fan"));
    // The capture button is created first and passed in as the row's control. Row and button get
    // the same name, which is the key for rowNote() and captureButton().
    peekAndFan->content().addWidget(
        addRow(tr("Peek Note"), addCapture(tr("Peek Note"), &AppPreferences::peekNoteShortcut),
               &AppPreferences::peekNoteShortcut));
    peekAndFan->content().addWidget(GeneralSectionCard::hairline());
    // A row takes a single controls widget, so this one wraps the two ways to summon Fan: a
    // recorded shortcut or a double-tapped modifier.
    auto *fanControls = new QWidget;
    auto *fanLine = new QHBoxLayout(fanControls);
    fanLine->setContentsMargins(0, 0, 0, 0);
    fanLine->setSpacing(8);
    fanLine->addWidget(addCapture(tr("Fan"), &AppPreferences::fullPictureShortcut));
    QLabel *orText = shortcutsLabel(tr("or"), 12);
    orText->setForegroundRole(QPalette::PlaceholderText);
    fanLine->addWidget(orText);
    fanLine->addWidget(m_fanModifier);
    peekAndFan->content().addWidget(
        addRow(tr("Fan"), fanControls, &AppPreferences::fullPictureShortcut));
    column.addWidget(peekAndFan);

    auto *creation = new GeneralSectionCard(tr("Note Creation"));
    const std::pair<QString, Field> creationRows[] = {
        {tr("New Note"), &AppPreferences::newNoteLocalShortcut},
        {tr("New Note (Global)"), &AppPreferences::newNoteGlobalShortcut},
        {tr("Stack Notes"), &AppPreferences::stackNotesShortcut}};
    for (const auto &[name, field] : creationRows) {
        // Puts lines between the rows only: the first field gets none, so whichever row comes
        // first in the table must be the one named here.
        if (field != &AppPreferences::newNoteLocalShortcut)
            creation->content().addWidget(GeneralSectionCard::hairline());
        creation->content().addWidget(addRow(name, addCapture(name, field), field));
    }
    column.addWidget(creation);

    m_warning = new QWidget;
    auto *warningLine = new QHBoxLayout(m_warning);
    warningLine->setContentsMargins(4, 0, 4, 0);
    warningLine->setSpacing(6);
    QLabel *symbol = shortcutsLabel(QStringLiteral("\u26A0"), 11);
    symbol->setStyleSheet(QStringLiteral("color: #f5c400"));
    warningLine->addWidget(symbol, 0, Qt::AlignTop);
    m_warningText = shortcutsLabel({}, 12);
    m_warningText->setWordWrap(true);
    m_warningText->setForegroundRole(QPalette::PlaceholderText);
    warningLine->addWidget(m_warningText, 1);
    // Hidden until setMessage() has something to show. The line is built once and reused for each
    // message.
    m_warning->hide();
    column.addWidget(m_warning);

    auto *restoreLine = new QHBoxLayout;
    restoreLine->setContentsMargins(0, 8, 0, 0);
    restoreLine->addStretch(1);
    auto *restore = new QPushButton(tr("Restore Defaults"));
    restore->setFont(Fonts::system(11));
    restoreLine->addWidget(restore);
    column.addLayout(restoreLine);
    column.addStretch(1);

    connect(restore, &QPushButton::clicked, this, &ShortcutsTab::restoreDefaults);
    connect(m_fanModifier, &ModifierDoubleTapMenuButton::picked, this,
            [this](JotDoubleTapModifier modifier) {
                PreferenceBinding<JotDoubleTapModifier>(m_services.preferencesStore(),
                                                        &AppPreferences::fanDoubleTapModifier)
                    .write(modifier);
                // Follows the write, since the call takes no arguments and has to find the new
                // modifier in the store.
                m_services.applyShortcutPreferences();
            });
    // What other programs hold is not a preference, so following the store would miss a change in
    // it. This brings the rows' notes up to date as well.
    services.observeShortcutRegistrations(this, [this] { refresh(); });
    // The page shows when the window opens on this tab and when the user switches to it.
    page.installEventFilter(this);
    // Copies the list of capture buttons as it stands, so it has to come after the last
    // addCapture().
    TabRowPlaces::logWhenShown(window, page, {m_captures.begin(), m_captures.end()});
    // Left to the end because refresh() walks the rows and capture buttons built above.
    followPreferences();
}

// Binds one button to one field. The button gets a function that reads the stored shortcut, not a
// copy, so a repaint is enough to show a new value.
ShortcutCaptureButton *ShortcutsTab::addCapture(const QString &actionName, Field field)
{
    NoteStore &store = m_services.preferencesStore();
    auto *button = new ShortcutCaptureButton(
        m_services, actionName, [&store, field] { return store.preferences().*field; },
        [this, field](const CapturedShortcut &shortcut) { applyCapturedShortcut(shortcut, field); });
    // This is the name captureButton() searches for, so action names must differ from each other.
    button->setObjectName(actionName);
    // The window is the receiver, so that it hears about recording in any of the buttons.
    connect(button, &ShortcutCaptureButton::capturingChanged, &m_window,
            &PreferencesWindow::shortcutRecordingChanged);
    connect(button, &ShortcutCaptureButton::combinationTaken, this, [this] {
        showMessage(tr("That combination is in use by another program. Press another, or "
                       "Escape to cancel."),
                    QStringLiteral("another program"));
    });
    m_captures.append(button);
    return button;
}

GeneralRow *ShortcutsTab::addRow(const QString &title, QWidget *controls, Field field)
{
    auto *row = new GeneralRow(title, {}, {}, {}, controls);
    // Keeps the field beside the row, so refresh() can look up each row's stored shortcut without
    // knowing which action it is.
    m_rows.append({title, row, field});
    return row;
}

QString ShortcutsTab::rowNote(const QString &title) const
{
    for (const Row &row : m_rows) {
        if (row.title == title)
            return row.row->subtitle();
    }
    // An unknown title gives the same empty text as a row without a note, so callers can't tell
    // the two apart.
    return {};
}

ShortcutCaptureButton *ShortcutsTab::captureButton(const QString &actionName) const
{
    for (ShortcutCaptureButton *button : m_captures) {
        if (button->objectName() == actionName)
            return button;
    }
    return nullptr;
}

void ShortcutsTab::applyCapturedShortcut(const CapturedShortcut &shortcut, Field field)
{
    NoteStore &store = m_services.preferencesStore();
    // Judged against the preferences as they are before any write, so the validator still sees the
    // old shortcut in this field and those of the other actions.
    const ShortcutValidation::Outcome outcome =
        ShortcutValidation::validate(shortcut, field, store.preferences());
    // Another action may have to give up its keys. That write comes before the new shortcut's, so
    // if both were to touch one field, the new value would be the one that stays.
    if (outcome.clearedField)
        PreferenceBinding<CapturedShortcut>(store, *outcome.clearedField)
            .write(CapturedShortcut::empty());
    // The message does not depend on whether the shortcut is stored: a refusal can explain itself,
    // and an accepted shortcut can still come with a notice.
    if (outcome.message)
        showMessage(*outcome.message, outcome.token);
    if (outcome.stores)
        PreferenceBinding<CapturedShortcut>(store, field).write(shortcut);
    // The application's own key monitor reads "New Note" at each press; the others are grabbed.
    if (field != &AppPreferences::newNoteLocalShortcut)
        m_services.applyShortcutPreferences();
}

void ShortcutsTab::restoreDefaults()
{
    NoteStore &store = m_services.preferencesStore();
    // A default-made AppPreferences supplies the standard shortcuts, so they need not be repeated
    // in this tab.
    const AppPreferences defaults;
    for (Field field : {&AppPreferences::newNoteLocalShortcut,
                        &AppPreferences::newNoteGlobalShortcut, &AppPreferences::peekNoteShortcut})
        PreferenceBinding<CapturedShortcut>(store, field).write(defaults.*field);
    // Peek All has no row here, and its reset leaves it without a key.
    PreferenceBinding<CapturedShortcut>(store, &AppPreferences::peekAllNotesShortcut)
        .write(CapturedShortcut::empty());
    for (Field field : {&AppPreferences::fullPictureShortcut, &AppPreferences::stackNotesShortcut})
        PreferenceBinding<CapturedShortcut>(store, field).write(defaults.*field);
    PreferenceBinding<JotDoubleTapModifier>(store, &AppPreferences::fanDoubleTapModifier)
        .write(JotDoubleTapModifier::Option);
    // Any warning on show was about the shortcuts just replaced, so it goes at once instead of
    // waiting for its timer.
    setMessage(std::nullopt);
    // Called once after all the writes, so shortcuts are registered from the full set of defaults
    // and not from a half-reset mix.
    m_services.applyShortcutPreferences();
}

void ShortcutsTab::reportFixedShortcutCollision()
{
    // Only the first collision is reported, as the warning line holds one message at a time.
    const auto collision =
        ShortcutValidation::firstFixedShortcutCollision(m_services.preferencesStore().preferences());
    if (collision)
        showMessage(ShortcutValidation::collisionMessage(*collision), collision->configurableName);
}

// The token must be a piece of the message's own text, because the timer recognises its message by
// searching for it.
void ShortcutsTab::showMessage(const QString &message, const QString &token)
{
    setMessage(message);
    // Announced only when a message appears; clearing goes through setMessage() and stays silent.
    m_services.announcePreferencesMessage(message);
    // Each message's own timer takes down whatever message then holds its token.
    m_services.preferencesScheduler().schedule(
        std::chrono::milliseconds(int(messageSeconds * 1000)), this, [this, token] {
            // Suppose a message with token "Fan" is replaced by one that doesn't contain it. When
            // the first timer fires it finds no "Fan" and leaves the newer message up. The null
            // test covers a message already cleared, for example by restoreDefaults().
            if (m_message && m_message->contains(token))
                setMessage(std::nullopt);
        });
}

// The one place that changes the message, so the stored value, the label's text and the line's
// visibility can't drift apart.
void ShortcutsTab::setMessage(std::optional<QString> message)
{
    m_message = std::move(message);
    m_warningText->setText(m_message.value_or(QString()));
    m_warning->setVisible(m_message.has_value());
}

void ShortcutsTab::refresh()
{
    // A repaint is all the buttons need, as they fetch their shortcut from the store themselves.
    for (ShortcutCaptureButton *button : std::as_const(m_captures))
        button->update();
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    m_fanModifier->setSelection(preferences.fanDoubleTapModifier);
    // Fetched once ahead of the loop, so all rows are judged against the same list.
    const QList<TakenGlobalShortcut> taken = m_services.shortcutsTakenByOtherPrograms();
    for (const Row &row : std::as_const(m_rows)) {
        const CapturedShortcut &stored = preferences.*row.field;
        // A row without a shortcut is never taken. The test also saves searching the list for it.
        const bool isTaken = !stored.isEmpty() &&
                             std::ranges::any_of(taken, [&stored](const TakenGlobalShortcut &held) {
                                 return held.shortcut == stored;
                             });
        const QString note = isTaken ? tr("Taken by another program") : QString();
        // The subtitle doubles as the memory of the last state, so the log gets one line per
        // change and not one per refresh. Rows start without a subtitle, so a shortcut free from
        // the outset logs nothing; "free" appears only after it had been taken.
        if (row.row->subtitle() == note)
            continue;
        row.row->setSubtitle(note);
        // For the scripts that drive the program.
        qCInfo(lcWindows).noquote() << QStringLiteral("shortcut row \"%1\": %2")
                                           .arg(row.title, isTaken ? note : QStringLiteral("free"));
    }
}

bool ShortcutsTab::eventFilter(QObject *watched, QEvent *event)
{
    // Acts each time the page is shown, not just on construction, because shortcuts may have
    // changed while another tab was open.
    if (event->type() == QEvent::Show) {
        reportFixedShortcutCollision();
        // The other program may have let go of the keys since.
        m_services.retryShortcutsTakenByOtherPrograms();
    }
    // The base version returns false, so the page still receives the event and shows as usual.
    return QObject::eventFilter(watched, event);
}
