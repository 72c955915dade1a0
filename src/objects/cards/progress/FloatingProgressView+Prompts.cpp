/*
 * Asks for the card's amount, goal, step and unit in modal panels and stores each confirmed answer
 * as a named change. The numeric prompts go through promptForNumber, which repeats its panel until
 * the text parses in range or the user cancels. A panel spins its own event loop, so each caller
 * keeps a QPointer to the card and tests it before touching members again. Edits are made on a
 * copy of m_progress and handed to store().
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "model/objects/cards/ProgressInput.h"
#include "widgets/popovers/MirvoFormPanel.h"

#include <QtCore/QLocale>
#include <QtWidgets/QLineEdit>

namespace {

QLineEdit *progressPromptField(const QString &text, const QString &accessibleName)
{
    auto *field = new QLineEdit(text);
    field->setFixedSize(200, 24);
    field->setAccessibleName(accessibleName);
    return field;
}

} // namespace

// Touches no member once the panel is up, so it can still return properly if the card is deleted
// meanwhile. The callers have to check that themselves before they use the result.
std::optional<double> FloatingProgressView::promptForNumber(const QString &title,
                                                            const QString &message,
                                                            double initial, double minimum,
                                                            double maximum)
{
    const QLocale locale;
    QLineEdit *field = progressPromptField(ProgressInput::editableNumber(initial, locale), title);
    field->setAlignment(Qt::AlignRight);
    field->selectAll();
    MirvoFormPanel panel(title, message, field, tr("OK"), field);
    // Stays empty on cancel, which ends the loop through runModal(). Text that is no number in
    // range also leaves it empty, but then the error is shown and the same panel runs again.
    std::optional<double> answer;
    // The panel stays up with the field as typed until the answer is a number in range.
    while (!answer && panel.runModal()) {
        answer = ProgressInput::promptNumber(field->text(), locale, minimum, maximum);
        if (!answer)
            panel.showError(ProgressInput::promptNumberError(minimum), field);
    }
    panel.close();
    return answer;
}

void FloatingProgressView::promptForAmount()
{
    const QPointer<FloatingProgressView> self(this);
    const auto answer = promptForNumber(tr("Set Amount"), tr("Enter the current amount."),
                                        m_progress.current, floor(), FloatingProgress::amountLimit);
    // The prompt ran an event loop of its own, in which the note may have closed.
    if (!answer || !self)
        return;
    // Copied after the prompt, not before, so it holds any change that arrived while the panel was
    // open. store() may replace m_progress through setRecord, and celebrateCompletion needs the
    // state from before that.
    const FloatingProgress before = m_progress;
    FloatingProgress changed = m_progress;
    changed.current = FloatingProgress::sanitizedAmount(*answer, m_progress.allowsNegative);
    store(changed, QStringLiteral("Set Amount"));
    // Confirmed, changed or not.
    pulseValue();
    celebrateCompletion(before);
    announceValueChange();
}

void FloatingProgressView::promptForGoal()
{
    promptForPositive(tr("Set Goal"), tr("Enter the goal amount."), &FloatingProgress::target,
                      QStringLiteral("Set Goal"));
}

void FloatingProgressView::promptForStep()
{
    promptForPositive(tr("Set Step"), tr("Enter how much each − or + press changes."),
                      &FloatingProgress::step, QStringLiteral("Set Step"));
}

// The member pointer picks which amount is both offered as the initial value and overwritten by
// the answer, so goal and step share one path.
void FloatingProgressView::promptForPositive(const QString &title, const QString &message,
                                             double FloatingProgress::*field,
                                             const QString &actionName)
{
    const QPointer<FloatingProgressView> self(this);
    // The small positive minimum keeps zero out: the goal is a divisor wherever the fill's share
    // is worked out.
    const auto answer = promptForNumber(title, message, m_progress.*field, 0.000001,
                                        FloatingProgress::amountLimit);
    if (!answer || !self)
        return;
    FloatingProgress changed = m_progress;
    changed.*field = FloatingProgress::sanitizedPositive(*answer);
    store(changed, actionName);
}

void FloatingProgressView::promptForUnit()
{
    const QPointer<FloatingProgressView> self(this);
    QLineEdit *field = progressPromptField(m_progress.unit.value_or(QString()), tr("Set Unit"));
    field->selectAll();
    MirvoFormPanel panel(tr("Set Unit"),
                         tr("A short label shown after the amount, like km or pages."), field,
                         tr("OK"), field);
    const bool confirmed = panel.runModal();
    const QString typed = field->text();
    panel.close();
    if (!confirmed || !self)
        return;
    FloatingProgress changed = m_progress;
    changed.unit = FloatingProgress::normalizedUnit(typed);
    store(changed, QStringLiteral("Set Unit"));
}

void FloatingProgressView::resetToStartingValue()
{
    FloatingProgress changed = m_progress;
    changed.current =
        FloatingProgress::sanitizedAmount(m_progress.startingValue, m_progress.allowsNegative);
    // A card already at its starting value gets no pulse and no announcement.
    if (changed == m_progress)
        return;
    store(changed, QStringLiteral("Reset Progress"));
    pulseValue();
    announceValueChange();
}

void FloatingProgressView::activateFromKeyboard(bool)
{
    promptForAmount();
}
