/*
 * Builds the form for a new card and runs it in a modal panel until the input makes a valid card
 * or the user cancels. A prepared record supplies the identity, the time and the default goal and
 * step; ProgressInput::cardFromSetupForm combines it with the typed texts. The result goes back to
 * the caller, and nothing is inserted here.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "model/objects/cards/ProgressInput.h"
#include "objects/cards/progress/ProgressSetupFormatWatcher.h"
#include "objects/cards/progress/ProgressSetupSheet.h"
#include "widgets/popovers/MirvoFormPanel.h"

#include <QtCore/QLocale>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

constexpr int narrowFieldWidth = 110;
constexpr int controlColumnWidth = 230;

QLineEdit *setupField(QWidget *form, const QString &text, const QString &placeholder)
{
    auto *field = new QLineEdit(text, form);
    field->setPlaceholderText(placeholder);
    return field;
}

} // namespace

std::optional<FloatingProgress> runProgressSetupSheet()
{
    return FloatingProgressView::runSetupSheet();
}

std::optional<FloatingProgress> FloatingProgressView::runSetupSheet()
{
    const QLocale locale;
    // Its defaults fill the goal and step fields below. It is made once, so a retry after an error
    // keeps the same id and time.
    FloatingProgress prepared;
    prepared.id = QUuid::createUuid();
    prepared.addedAt = Date::now();
    // The host places the card when it inserts it.
    prepared.x = 0;
    prepared.y = 0;

    auto *form = new QWidget;
    auto *name = setupField(form, QString(), tr("Optional"));
    auto *goal = setupField(form, ProgressInput::editableNumber(prepared.target, locale), {});
    auto *format = new QComboBox(form);
    format->addItems({tr("Number"), tr("Currency")});
    auto *unit = setupField(form, QString(), tr("km, pages…"));
    auto *step = setupField(form, ProgressInput::editableNumber(prepared.step, locale), {});
    for (QLineEdit *narrow : {goal, unit, step})
        narrow->setFixedWidth(narrowFieldWidth);

    auto *grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->setColumnMinimumWidth(1, controlColumnWidth);
    QLabel *unitLabel = nullptr;
    // The order here sets the grid rows, and each title serves as both the label and the control's
    // accessible name.
    const std::pair<QString, QWidget *> rows[] = {
        {tr("Name"), name}, {tr("Goal"), goal}, {tr("Format"), format},
        {tr("Unit"), unit}, {tr("Step"), step},
    };
    int row = 0;
    for (const auto &[title, control] : rows) {
        auto *label = new QLabel(title, form);
        label->setForegroundRole(QPalette::PlaceholderText);
        label->setBuddy(control);
        control->setAccessibleName(title);
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        // No alignment lets the name field fill the whole column; AlignLeft keeps the others at
        // their own width.
        grid->addWidget(control, row, 1, control == name ? Qt::Alignment() : Qt::AlignLeft);
        // Kept because the format watcher takes the unit's label together with its field.
        if (control == unit)
            unitLabel = label;
        ++row;
    }
    // Name stands at both ends, so the five pairs set below run name to goal, goal to format, and
    // so on until step leads back to name.
    const QWidget *const chain[] = {name, goal, format, unit, step, name};
    for (qsizetype i = 0; i + 1 < qsizetype(std::size(chain)); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(chain[i]), const_cast<QWidget *>(chain[i + 1]));

    // Declared before the panel and therefore destroyed after it, so format changes reach it for
    // as long as the panel runs.
    ProgressSetupFormatWatcher watcher(unit, unitLabel);
    QObject::connect(format, &QComboBox::currentIndexChanged, &watcher,
                     &ProgressSetupFormatWatcher::formatChanged);

    MirvoFormPanel panel(tr("New Progress"), tr("Set a goal to track."), form, tr("Add"), name);
    std::optional<FloatingProgress> made;
    while (!made && panel.runModal()) {
        // Index 0 is Number, so any other index is passed as currency. The order of the items
        // added to the combo box must stay in line with this test.
        const auto read = ProgressInput::cardFromSetupForm(
            {name->text(), goal->text(), format->currentIndex() != 0, unit->text(), step->text()},
            locale, prepared);
        // On failure the loop runs the panel again with the texts as typed. The error is shown at
        // the goal field if that was at fault, and at the step field for any other error.
        if (read)
            made = *read;
        else
            panel.showError(ProgressInput::setupFieldError(read.error()),
                            read.error() == ProgressInput::SetupField::goal ? goal : step);
    }
    panel.close();
    return made;
}
