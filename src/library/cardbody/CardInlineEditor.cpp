#include "library/cardbody/CardInlineEditor.h"

#include "library/cardbody/CardNode.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/KeepsOwnUndo.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPalette>
#include <QtGui/QValidator>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>
#include <limits>

namespace {

// Holds every change, typed, pasted, dropped or undone, to what the owner lets the text be.
class FittingValidator final : public QValidator
{
public:
    FittingValidator(std::function<QString(const QString &)> fitted, QObject *parent)
        : QValidator(parent), m_fitted(std::move(fitted))
    {}

    State validate(QString &input, int &position) const override
    {
        if (!m_fitted)
            return Acceptable;
        const QString fitted = m_fitted(input);
        if (assignIfChanged(input, fitted))
            position = std::min(position, int(input.size()));
        return Acceptable;
    }

private:
    std::function<QString(const QString &)> m_fitted;
};

} // namespace

// Hears what the field does that QLineEdit has no signal for: Escape, the focus going and the
// pointer over it.
class CardInlineEditor::Watcher final : public QObject
{
public:
    Watcher(CardInlineEditor &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Escape belongs to the field, not to a shortcut of the window.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                event->accept();
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                run(m_editor.m_callbacks.cancelled);
                return true;
            }
            break;
        case QEvent::FocusOut:
            // A context menu of the field keeps the edit going.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                run(m_editor.m_callbacks.focusLost);
            break;
        case QEvent::Enter:
        case QEvent::MouseMove: {
            auto *field = static_cast<QWidget *>(watched);
            const QPointF local = event->type() == QEvent::Enter
                                      ? static_cast<QEnterEvent *>(event)->position()
                                      : static_cast<QMouseEvent *>(event)->position();
            run(m_editor.m_pointerMoved, QPointF(field->pos()) + local);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    CardInlineEditor &m_editor;
};

CardInlineEditor::CardInlineEditor(QWidget &view, std::function<void(QPointF)> pointerMoved,
                                   Post post)
    : m_view(view), m_pointerMoved(std::move(pointerMoved)), m_post(std::move(post))
{}

CardInlineEditor::~CardInlineEditor()
{
    close();
}

void CardInlineEditor::open(const CardNode &anchor, const QString &identity, const QString &text,
                            const Look &look, Callbacks callbacks, bool focused)
{
    if (m_field && m_identity != identity)
        closeEnding();
    m_anchor = &anchor;
    m_callbacks = std::move(callbacks);
    if (m_field)
        return;
    m_identity = identity;
    m_field = makeField(text, look);
    m_focusWhenShown = focused;
}

void CardInlineEditor::detach(const CardNode &anchor)
{
    if (m_anchor == &anchor)
        m_anchor = nullptr;
}

void CardInlineEditor::buildEnded()
{
    if (m_field && !m_anchor)
        closeEnding();
}

// The owner's callback finds nothing to end when the edit was over already.
void CardInlineEditor::closeEnding()
{
    std::function<void()> focusLost = m_callbacks.focusLost;
    close();
    if (focusLost && m_post)
        m_post(std::move(focusLost));
}

void CardInlineEditor::place()
{
    if (!m_field || !m_anchor)
        return;
    m_field->setGeometry(m_anchor->rootFrame().toAlignedRect());
    if (m_field->isHidden())
        m_field->show();
    // Not inside the layout or paint that placed it: taking the focus runs the focus events.
    if (std::exchange(m_focusWhenShown, false) && m_post) {
        m_post([field = m_field] {
            if (field)
                field->setFocus(Qt::OtherFocusReason);
        });
    }
}

void CardInlineEditor::focusLeaves()
{
    run(m_callbacks.focusLost);
}

bool CardInlineEditor::close()
{
    m_anchor = nullptr;
    m_callbacks = {};
    m_identity.clear();
    m_focusWhenShown = false;
    QLineEdit *field = m_field;
    if (!field)
        return false;
    m_field = nullptr;
    // The field may be the one whose signal or event is running now.
    field->removeEventFilter(m_watcher);
    field->disconnect();
    field->clearFocus();
    field->hide();
    field->deleteLater();
    m_watcher = nullptr;
    return true;
}

QLineEdit *CardInlineEditor::field() const
{
    return m_field;
}

QLineEdit *CardInlineEditor::makeField(const QString &text, const Look &look)
{
    auto *field = new QLineEdit(&m_view);
    field->hide();
    field->setFrame(false);
    field->setAutoFillBackground(false);
    field->setTextMargins(0, 0, 0, 0);
    field->setContentsMargins(0, 0, 0, 0);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, look.color);
    field->setPalette(palette);
    field->setFont(look.font);
    field->setPlaceholderText(QString());
    // The owner's `fitted` is the only limit; QLineEdit's own would cut longer texts unheard.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setAccessibleName(look.accessibleName);
    KeepsOwnUndo::mark(*field);
    field->setValidator(new FittingValidator(
        [this](const QString &input) {
            return m_callbacks.fitted ? m_callbacks.fitted(input) : input;
        },
        field));
    field->setText(text);
    m_watcher = new Watcher(*this, field);
    field->installEventFilter(m_watcher);
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [this](const QString &edited) { run(m_callbacks.edited, edited); });
    QObject::connect(field, &QLineEdit::returnPressed, field,
                     [this] { run(m_callbacks.submitted); });
    return field;
}
