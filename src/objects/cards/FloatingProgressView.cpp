/*
 * Supplies the plain card with a progress record's title, amounts, colour and delete action.
 * setRecord skips an equal record; otherwise it stores the new one before asking for a repaint and
 * an accessibility update, since both texts are worked out from m_progress when asked for.
 */
#include "objects/cards/FloatingProgressView.h"

#include "editor/clipboard/ObjectPlainText.h"
#include "model/objects/ProgressAmounts.h"

#include <QtCore/QLocale>

FloatingProgressView::FloatingProgressView(const FloatingProgress &progress, Delegate delegate,
                                           std::function<void(FloatingProgressView &)> remove)
    : PlainCardView(progress.id, std::move(delegate)), m_progress(progress),
      m_remove(std::move(remove))
{}

void FloatingProgressView::setRecord(const FloatingProgress &progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
    updateAccessibility();
}

QString FloatingProgressView::cardTitle() const
{
    return ObjectPlainText::progress(m_progress);
}

QString FloatingProgressView::cardValue() const
{
    // The amounts follow the application's default locale, looked up anew on each call.
    return ProgressAmounts::of(m_progress).reachedOfTarget(QLocale());
}

std::optional<QColor> FloatingProgressView::ownColor() const
{
    return colorOf(m_progress.customColorHex, m_progress.colorTheme);
}

QList<FloatingObjectView::AccessibleAction> FloatingProgressView::menuActions() const
{
    // The callback takes the card from whileAlive and captures no pointer of its own.
    return {{tr("Delete Progress"), whileAlive<FloatingProgressView>(this, [](auto &view) {
                 if (view.m_remove)
                     view.m_remove(view);
             })}};
}
