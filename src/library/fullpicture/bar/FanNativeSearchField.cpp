/*
 * Turns the search field's keys into commands for its owner and takes the keyboard when asked to.
 * commandFor() classifies a key for both event(), which claims it from shortcuts, and
 * keyPressEvent(), which runs the callback, so the two can't disagree. A focus request passes from
 * setFocusRequest() or a showing through applyFocusRequest() to a posted serveFocusRequest(),
 * which records the number once focus was really taken. followAppearance() runs at construction
 * and at each paint to keep the palette current.
 */
#include "library/fullpicture/bar/FanNativeSearchField.h"

#include "model/appearance/AppDarkMode.h"
#include "model/fan/FanBarMetrics.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/input/CompositionProbe.h"

#include <QtGui/QKeyEvent>

namespace {

constexpr Qt::KeyboardModifiers searchFieldEditingModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

FanNativeSearchField::FanNativeSearchField(Scheduler &scheduler, QWidget *parent)
    : QLineEdit(parent), m_scheduler(scheduler)
{
    setFrame(false);
    setAutoFillBackground(false);
    setFont(Fonts::system(FanBarMetrics::searchFieldFontSize, QFont::Medium));
    setPlaceholderText(tr("Search notes…"));
    setAccessibleName(tr("Search Notes"));
    followAppearance();
    // Watching before any composition starts, so the arrow keys know of it.
    CompositionProbe::shared();
    // textEdited reports typing but not setText(), so text the owner sets through setBoundText()
    // is not echoed back to it.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (onTextChange)
            onTextChange(text);
    });
}

void FanNativeSearchField::setBoundText(const QString &text)
{
    if (this->text() != text)
        setText(text);
}

void FanNativeSearchField::setFocusRequest(int request)
{
    m_focusRequest = request;
    applyFocusRequest();
}

void FanNativeSearchField::applyFocusRequest()
{
    // The handled number starts empty, which differs from any number, so even the initial request
    // 0 is served once the field shows.
    if (m_handledFocusRequest == m_focusRequest)
        return;
    // The work dies with the field; everything else is read again when it runs.
    m_scheduler.post(this, [this, request = m_focusRequest] { serveFocusRequest(request); });
}

// Runs a turn later, when the request may be stale. After requests 1 and 2 in one turn, the work
// for 1 sees 2 and returns; a second post for 2 finds it already handled.
void FanNativeSearchField::serveFocusRequest(int request)
{
    if (request != m_focusRequest || m_handledFocusRequest == request || !isVisible())
        return;
    setFocus(Qt::OtherFocusReason);
    // Refused (disabled, or the window keeps another widget): tried again at the next request
    // or showing.
    if (window()->focusWidget() != this)
        return;
    m_handledFocusRequest = request;
    selectAll();
}

void FanNativeSearchField::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    applyFocusRequest();
}

FanNativeSearchField::KeyCommand FanNativeSearchField::commandFor(const QKeyEvent &event) const
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With a modifier, or while composing, an arrow keeps its editing meaning.
        if ((event.modifiers() & searchFieldEditingModifiers) ||
            CompositionProbe::shared().isComposing(this))
            return KeyCommand::None;
        return event.key() == Qt::Key_Left ? KeyCommand::NavigateBack : KeyCommand::NavigateForward;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCommand::Submit;
    case Qt::Key_Escape:
        return KeyCommand::Cancel;
    default:
        return KeyCommand::None;
    }
}

bool FanNativeSearchField::event(QEvent *event)
{
    // The field's own keys win over the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride &&
        commandFor(*static_cast<QKeyEvent *>(event)) != KeyCommand::None) {
        // Accepting the override makes Qt send the key on as an ordinary key press, which
        // keyPressEvent() then handles.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void FanNativeSearchField::keyPressEvent(QKeyEvent *event)
{
    const KeyCommand command = commandFor(*event);
    if (command == KeyCommand::None)
        return QLineEdit::keyPressEvent(event);
    // The key is used up even when its callback is unset, so it reaches neither the line edit nor
    // the parent.
    event->accept();
    if (command == KeyCommand::Submit && onSubmit)
        onSubmit();
    else if (command == KeyCommand::Cancel && onCancel)
        onCancel();
    else if ((command == KeyCommand::NavigateBack || command == KeyCommand::NavigateForward) &&
             onNavigate)
        onNavigate(command == KeyCommand::NavigateBack ? -1 : 1);
}

void FanNativeSearchField::paintEvent(QPaintEvent *event)
{
    followAppearance();
    QLineEdit::paintEvent(event);
}

// The label colour of the appearance in effect, on no background of its own.
void FanNativeSearchField::followAppearance()
{
    const bool dark = appIsInDarkMode();
    const QColor text = dark ? QColor::fromRgbF(1, 1, 1, 0.85f) : QColor::fromRgbF(0, 0, 0, 0.85f);
    // Setting a palette asks for a repaint, and this runs inside paintEvent(), so without this
    // return painting would keep triggering itself.
    if (palette().color(QPalette::Text) == text && palette().color(QPalette::Base).alpha() == 0)
        return;
    QPalette colors = palette();
    colors.setColor(QPalette::Text, text);
    colors.setColor(QPalette::PlaceholderText,
                    dark ? QColor::fromRgbF(1, 1, 1, 0.25f) : QColor::fromRgbF(0, 0, 0, 0.25f));
    colors.setColor(QPalette::Base, Qt::transparent);
    setPalette(colors);
}
