#pragma once

#include "model/richtext/TextAttachment.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtGui/QAccessibleInterface>
#include <functional>

class MirvoTextView;

// One inline item of the note text (a checklist, a rating, a tally) as assistive technology
// finds it: a group inside the text area with a label and the actions the item offers. It
// keeps only the item's kind and id, so every query reads the record afresh and never speaks
// a stale value. The text area's interface makes, lists and deletes these.
class InlineItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    struct Key
    {
        AttachmentKind kind = AttachmentKind::Rating;
        QUuid id;
        bool operator==(const Key &) const = default;
    };
    // The items the view's text holds, in text order, each once.
    static QList<Key> itemsInText(const MirvoTextView &view);
    // The element of the item's kind.
    static InlineItemAccessible *make(MirvoTextView &view, const Key &key);

    Key key() const { return m_key; }

    bool isValid() const override { return !m_view.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return {}; }
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    // The names are already the user's words.
    QString localizedActionName(const QString &name) const override { return name; }
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    struct Action
    {
        QString name;
        std::function<void(MirvoTextView &)> run;
    };

    InlineItemAccessible(MirvoTextView &view, const Key &key);
    MirvoTextView *view() const { return m_view; }
    virtual QString label() const = 0;
    virtual QString valueText() const { return {}; }
    // None once the view is gone.
    virtual QList<Action> actions() const { return {}; }

private:
    QPointer<MirvoTextView> m_view;
    Key m_key;
};

size_t qHash(const InlineItemAccessible::Key &key, size_t seed = 0);
