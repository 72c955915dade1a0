#pragma once

#include "model/objects/cards/FloatingShortcut.h"
#include "objects/cards/PlainCardView.h"

// A shortcut card as it stands until the full card comes: the shortcut's name, or the prompt
// to choose one, over a status line. Its menu runs (or chooses) the shortcut and removes the
// card.
class FloatingShortcutView final : public PlainCardView
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void(FloatingShortcutView &)> run;
        std::function<void(FloatingShortcutView &)> remove;
    };

    FloatingShortcutView(const FloatingShortcut &shortcut, Delegate delegate, Actions actions);

    QUuid shortcutObjectID() const { return objectID(); }
    const FloatingShortcut &shortcut() const { return m_shortcut; }
    // Only a changed record redraws.
    void setRecord(const FloatingShortcut &shortcut);

    // A short message in place of the status line (a run that failed), until cleared.
    QString status() const { return m_status; }
    void setStatus(const QString &status);

protected:
    QString cardTitle() const override;
    QString cardValue() const override;
    std::optional<QColor> ownColor() const override;
    QList<AccessibleAction> menuActions() const override;

private:
    FloatingShortcut m_shortcut;
    Actions m_actions;
    QString m_status;
};
