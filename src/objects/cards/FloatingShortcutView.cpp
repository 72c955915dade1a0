/*
 * Draws a shortcut record as a title over a value line and offers a run and a remove entry in its
 * menu. The record and the status message are the state behind it: setRecord() and setStatus()
 * replace them and ask for a repaint and an accessibility update, while the title, value, colour
 * and menu are worked out from them afresh at each call.
 */
#include "objects/cards/FloatingShortcutView.h"

#include "model/values/TextCharacters.h"

FloatingShortcutView::FloatingShortcutView(const FloatingShortcut &shortcut, Delegate delegate,
                                           Actions actions)
    : PlainCardView(shortcut.id, std::move(delegate)), m_shortcut(shortcut),
      m_actions(std::move(actions))
{}

void FloatingShortcutView::setRecord(const FloatingShortcut &shortcut)
{
    if (shortcut == m_shortcut)
        return;
    m_shortcut = shortcut;
    update();
    updateAccessibility();
}

void FloatingShortcutView::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    update();
    updateAccessibility();
}

QString FloatingShortcutView::cardTitle() const
{
    // A name of blanks counts as none, so "  " with a shortcut ID set shows "Shortcut".
    const QString name = TextCharacters::trimmedWhitespaceAndNewlines(m_shortcut.name);
    if (!name.isEmpty())
        return name;
    return m_shortcut.shortcutID.isEmpty() ? tr("Choose Shortcut…") : tr("Shortcut");
}

QString FloatingShortcutView::cardValue() const
{
    // The status comes first and hides even the prompt to pick a shortcut. value_or() below
    // replaces only a missing folder; one that is set but empty is shown empty.
    if (!m_status.isEmpty())
        return m_status;
    if (m_shortcut.shortcutID.isEmpty())
        return tr("Pick one of your shortcuts");
    return m_shortcut.folder.value_or(tr("Shortcut"));
}

std::optional<QColor> FloatingShortcutView::ownColor() const
{
    return colorOf(m_shortcut.customColorHex, m_shortcut.colorTheme);
}

QList<FloatingObjectView::AccessibleAction> FloatingShortcutView::menuActions() const
{
    const QString runName =
        m_shortcut.shortcutID.isEmpty() ? tr("Choose Shortcut…") : tr("Run Shortcut");
    return {
        {runName, whileAlive<FloatingShortcutView>(this,
                                                   [](auto &view) {
                                                       // An action that was not supplied leaves its menu
                                                       // entry without effect; calling an empty
                                                       // std::function would throw.
                                                       if (view.m_actions.run)
                                                           view.m_actions.run(view);
                                                   })},
        {tr("Remove Shortcut"), whileAlive<FloatingShortcutView>(this,
                                                                 [](auto &view) {
                                                                     if (view.m_actions.remove)
                                                                         view.m_actions.remove(
                                                                             view);
                                                                 })},
    };
}
