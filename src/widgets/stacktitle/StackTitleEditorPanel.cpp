/*
 * Runs one edit of a title in a window laid over the source field. `attach` must succeed first,
 * since it places the panel and records the original title; `beginEditing` then hides the source
 * field, shows the panel and starts watching the whole application's events. Keys, presses, loss
 * of activation and changes to the target window all arrive in `eventFilter`, and those that end
 * the edit lead to `finishEditing`. That sets `m_finishing` for good, so a panel serves a single
 * edit.
 */
#include "widgets/stacktitle/StackTitleEditorPanel.h"

#include "model/values/Logging.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLineEdit>

namespace {

// The member's own field stays laid out where it is, only unseen, while the panel shows.
constexpr char hiddenSourceEffect[] = "stack-title-editor-hides";

// Key_Enter is the keypad's key, and Key_Backtab is what Qt reports for Shift+Tab.
bool isSubmitKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
           key == Qt::Key_Backtab;
}

bool isEndingKey(int key)
{
    return isSubmitKey(key) || key == Qt::Key_Escape;
}

} // namespace

StackTitleEditorPanel::StackTitleEditorPanel(const QUuid &noteID, Hooks hooks)
    : m_noteID(noteID), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("stack-title-editor"));
    setWindowTitle(QStringLiteral("Mirvo title editor"));
    // The one chrome window that holds the keyboard.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

StackTitleEditorPanel::~StackTitleEditorPanel()
{
    if (m_watchingPresses)
        qApp->removeEventFilter(this);
    // A panel destroyed in the middle of an edit would otherwise leave the member's field
    // invisible; after `finishEditing` there is no hiding effect left to remove.
    showSourceField();
}

QLineEdit *StackTitleEditorPanel::editField() const
{
    return m_editField;
}

bool StackTitleEditorPanel::attach(QLineEdit *editField, QWidget &targetWindow,
                                   QWidget &sourceField)
{
    m_editField = editField;
    m_targetWindow = &targetWindow;
    m_sourceField = &sourceField;
    if (!editField)
        return false;
    editField->setParent(this);
    m_originalTitle = editField->text();
    // On failure no filters are installed, but the field already belongs to the panel and goes
    // with it.
    if (!syncToSourceField())
        return false;
    setWindowFlag(Qt::WindowStaysOnTopHint,
                  targetWindow.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    editField->installEventFilter(this);
    targetWindow.installEventFilter(this);
    return true;
}

bool StackTitleEditorPanel::syncToSourceField()
{
    // A source field that has moved to another window counts as lost, and the callers then give up
    // or end the edit.
    if (!m_targetWindow || !m_sourceField || !m_editField ||
        m_sourceField->window() != m_targetWindow || !m_hooks.sourceFrames)
        return false;
    const std::optional<SourceFrames> frames = m_hooks.sourceFrames();
    if (!frames || frames->visible.width() <= 1 || frames->visible.height() <= 1)
        return false;
    setGeometry(frames->visible);
    // The field keeps its whole size and place on screen; the panel cuts it to what shows.
    m_editField->setGeometry(frames->field.translated(-frames->visible.topLeft()));
    return true;
}

void StackTitleEditorPanel::beginEditing(const std::optional<QPointF> &globalPoint,
                                         int clickCount, bool selectAll)
{
    if (m_finishing || !m_editField)
        return;
    const bool singleClick = globalPoint && !selectAll && clickCount < 2;
    const auto placeCaret = [&] {
        if (m_hooks.placeCaret)
            m_hooks.placeCaret(*m_editField, singleClick, globalPoint);
    };
    // A panel that is visible but not active runs through everything below again, which is why the
    // effect and the event filter are each guarded against being installed twice.
    if (isVisible() && isActiveWindow()) {
        placeCaret();
        return;
    }
    // A widget holds one graphics effect and setting another deletes the first, so a field that
    // already has one keeps it.
    if (m_sourceField && !m_sourceField->graphicsEffect()) {
        auto *hiding = new QGraphicsOpacityEffect(m_sourceField);
        hiding->setObjectName(QLatin1String(hiddenSourceEffect));
        hiding->setOpacity(0);
        m_sourceField->setGraphicsEffect(hiding);
    }
    // Must follow the hiding above, or the old title would be in the picture behind the edited
    // one.
    takeBackdrop();
    show();
    raise();
    activateWindow();
    m_editField->setFocus(Qt::OtherFocusReason);
    placeCaret();
    // Scripts driving the program wait for this before typing.
    qCInfo(lcWindows) << "stack title editor shown at" << geometry();
    if (!m_watchingPresses) {
        // From here the panel also sees its own WindowDeactivate, which commits. Installed after
        // the show and activation, it leaves focus changes during those steps out of the edit.
        qApp->installEventFilter(this);
        m_watchingPresses = true;
    }
}

void StackTitleEditorPanel::finishEditing(bool commit)
{
    if (m_finishing)
        return;
    // Set before anything else, because the signals and the hide below can lead back here or into
    // `eventFilter`; both then return at once.
    m_finishing = true;
    if (m_watchingPresses) {
        qApp->removeEventFilter(this);
        m_watchingPresses = false;
    }
    if (m_targetWindow)
        m_targetWindow->removeEventFilter(this);
    // If the field is gone the original title stands in, which compares as unchanged and so
    // commits nothing.
    const QString title = m_editField ? m_editField->text() : m_originalTitle;
    if (commit && title != m_originalTitle)
        Q_EMIT titleCommitted(title);
    // Comes after the commit, so directly connected listeners have already had the new title when
    // the member's field reappears.
    showSourceField();
    if (m_editField)
        m_editField->clearFocus();
    hide();
    Q_EMIT editingEnded();
}

void StackTitleEditorPanel::showSourceField()
{
    if (!m_sourceField)
        return;
    QGraphicsEffect *effect = m_sourceField->graphicsEffect();
    // The name tells the panel's own effect from one that somebody else set, which must stay.
    // Setting null also deletes the effect.
    if (effect && effect->objectName() == QLatin1String(hiddenSourceEffect))
        m_sourceField->setGraphicsEffect(nullptr);
    m_sourceField->update();
}

bool StackTitleEditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_finishing)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // The keys reach the window before its field, and the program's own key watchers (the
        // Escape that takes an arrangement back) see them there: the editor decides first.
        if (m_editField &&
            (watched == m_editField || QApplication::focusWidget() == m_editField) &&
            isEndingKey(static_cast<QKeyEvent *>(event)->key())) {
            if (event->type() == QEvent::KeyPress)
                return handleKey(*static_cast<QKeyEvent *>(event));
            // Accepting the override tells Qt that the key is not to be used as a shortcut, so it
            // comes back as a KeyPress and ends the edit there.
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return handlePress(*watched);
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_targetWindow)
            followTargetWindow();
        break;
    case QEvent::Close:
    case QEvent::Hide:
        if (watched == m_targetWindow)
            finishEditing(true);
        break;
    case QEvent::WindowDeactivate:
        if (watched == this)
            finishEditing(true);
        break;
    default:
        break;
    }
    return false;
}

bool StackTitleEditorPanel::handleKey(const QKeyEvent &key)
{
    if (!isEndingKey(key.key()))
        return false;
    finishEditing(isSubmitKey(key.key()));
    return true;
}

bool StackTitleEditorPanel::handlePress(QObject &watched)
{
    // Presses reach the window first and then its widget: the widget's delivery decides.
    auto *widget = qobject_cast<QWidget *>(&watched);
    if (!widget)
        return false;
    QWidget *window = widget->window();
    if (window == this)
        return false;
    // Asked before `finishEditing` runs its listeners. True swallows the press; false lets it
    // reach the widget it was meant for.
    const bool stacks = window && m_hooks.isStackWindow && m_hooks.isStackWindow(*window);
    finishEditing(true);
    return stacks;
}

void StackTitleEditorPanel::followTargetWindow()
{
    if (!syncToSourceField()) {
        finishEditing(true);
        return;
    }
    takeBackdrop();
}

void StackTitleEditorPanel::takeBackdrop()
{
    if (!m_targetWindow)
        return;
    // With the panel at (300, 200) and the window's origin at (100, 150), the grab starts at (200,
    // 50) in the window.
    const QRect under(m_targetWindow->mapFromGlobal(geometry().topLeft()), size());
    m_backdrop = m_targetWindow->grab(under);
    update();
}

void StackTitleEditorPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_backdrop);
}
