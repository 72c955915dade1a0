/*
 * Builds and shows the card's settings menu and sets up its color controller. The menu is made
 * anew for each opening, so its titles and check marks show the record as it is then. Most entries
 * either open a prompt or change one thing in a copy of the record and pass it to store() with a
 * name for the action. m_menuOpen spans the time from opening to hiding; it keeps a second menu
 * from opening and the gear drawn as pressed.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "model/objects/FloatingObjectPalette.h"
#include "objects/color/ObjectColorController.h"
#include "objects/color/RecordColorBinding.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/views/WhileViewExists.h"

#include <QtWidgets/QMenu>
#include <array>

namespace {

// A goal or step that is not among these leaves every preset unchecked and shows only in the
// submenu's title.
constexpr std::array<double, 6> goalPresets{10, 25, 50, 100, 500, 1000};
constexpr std::array<double, 5> stepPresets{1, 5, 10, 25, 100};

} // namespace

FloatingObjectColorController *FloatingProgressView::colorController()
{
    return &colorControllerFor(QStringLiteral("Change Progress Color"), [this] {
        auto binding = recordColorBinding(*this, &FloatingProgressView::m_progress,
                                          &FloatingProgressView::store);
        // The controller may ask for the accent after the card has gone, so the pointer is checked
        // and a middle gray stands in.
        binding.accent = [self = QPointer(this)] {
            return self ? self->objectPalette().accent : Rgb{0.5, 0.5, 0.5, 1};
        };
        return binding;
    });
}

QMenu *FloatingProgressView::openMenu() const
{
    return m_openMenu;
}

void FloatingProgressView::showSettingsMenu(const QPointF &cardPoint, bool fromGear)
{
    // A menu opened during a scrub would cut into a change not yet stored.
    if (m_scrubValue || m_menuOpen)
        return;
    m_menuOpen = true;
    // The gear shows pressed before the menu opens.
    repaint();
    // The menu leaves its unique_ptr here because it outlives this call; from now on it deletes
    // itself when it closes.
    QMenu *menu = makeSettingsMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<FloatingProgressView> self(this);
    // Hiding comes with a choice as well as with a dismissal, so the flag is cleared either way.
    // Were it left set, the menu could not open again.
    connect(menu, &QMenu::aboutToHide, this, [self] {
        if (!self)
            return;
        self->m_menuOpen = false;
        self->update();
    });
    m_openMenu = menu;
    const ProgressCardLayout parts = layout();
    // Both points are in the card's own coordinates; the card's transform and then the widget's
    // position turn them into a place on the screen.
    const QPointF at =
        fromGear ? QPointF(parts.gear.left() - 4, parts.gear.bottom() + 6) : cardPoint;
    // Shown without an event loop of its own, so the card may go while it is open; its actions
    // check that it is still there.
    menu->popup(mapToGlobal(cardTransform().map(at)).toPoint());
}

std::unique_ptr<QMenu> FloatingProgressView::makeSettingsMenu()
{
    auto menu = std::make_unique<QMenu>();
    const auto add = [this](QMenu &into, const QString &title,
                            std::function<void(FloatingProgressView &)> act) {
        return into.addAction(title, &into, whileViewExists(*this, std::move(act)));
    };
    // A copy of the record with one change, stored under the name when it differs.
    const auto change = [](const QString &actionName,
                           std::function<void(FloatingProgress &)> edit) {
        // The copy is taken when the entry is chosen, not when the menu is built, so changes made
        // to the record while the menu was open are kept.
        return [actionName, edit = std::move(edit)](FloatingProgressView &view) {
            FloatingProgress changed = view.m_progress;
            edit(changed);
            view.store(changed, actionName);
        };
    };
    const auto presets = [&](QMenu &into, const auto &values, double current,
                             const QString &actionName, double FloatingProgress::*field) {
        for (const double preset : values) {
            // The preset and the field are captured by value, since the loop and this call are
            // long over when the entry is chosen.
            QAction *item = add(into, formatAmount(preset), change(actionName, [=](auto &record) {
                                    record.*field = FloatingProgress::sanitizedPositive(preset);
                                }));
            // The plain number is kept with the entry because its text is formatted with the
            // record's style and unit.
            item->setData(preset);
            item->setCheckable(true);
            // An exact comparison, so with a goal of 30 none of the goal presets is checked.
            item->setChecked(preset == current);
        }
        into.addSeparator();
    };

    add(*menu, tr("Set Amount…"), [](FloatingProgressView &view) { view.promptForAmount(); });
    add(*menu, tr("Reset"), [](FloatingProgressView &view) { view.resetToStartingValue(); });
    menu->addSeparator();

    QMenu *goal = menu->addMenu(tr("Goal · %1").arg(formatAmount(m_progress.target)));
    presets(*goal, goalPresets, m_progress.target, QStringLiteral("Set Goal"),
            &FloatingProgress::target);
    add(*goal, tr("Custom…"), [](FloatingProgressView &view) { view.promptForGoal(); });

    QMenu *step = menu->addMenu(tr("Step · %1").arg(formatAmount(m_progress.step)));
    presets(*step, stepPresets, m_progress.step, QStringLiteral("Set Step"),
            &FloatingProgress::step);
    add(*step, tr("Custom…"), [](FloatingProgressView &view) { view.promptForStep(); });

    const bool currency = m_progress.style == ProgressValueStyle::currency;
    QMenu *format = menu->addMenu(tr("Format · %1").arg(currency ? tr("Currency") : tr("Number")));
    QAction *number = add(*format, tr("Number"),
                          change(QStringLiteral("Change Format"), [](FloatingProgress &record) {
                              record.style = ProgressValueStyle::number;
                          }));
    number->setCheckable(true);
    number->setChecked(!currency);
    QAction *money = add(*format, tr("Currency"),
                         change(QStringLiteral("Change Format"), [](FloatingProgress &record) {
                             record.style = ProgressValueStyle::currency;
                             // The unit goes in the same change as the style, so both are stored
                             // together. Going back to Number does not bring it back.
                             record.unit.reset();
                         }));
    money->setCheckable(true);
    money->setChecked(currency);
    format->addSeparator();
    QAction *unit =
        add(*format, m_progress.unit ? tr("Unit · %1…").arg(*m_progress.unit) : tr("Add a Unit…"),
            [](FloatingProgressView &view) { view.promptForUnit(); });
    // A currency card has no unit.
    unit->setEnabled(!currency);
    menu->addSeparator();

    add(*menu, tr("Rename"), [](FloatingProgressView &view) { view.beginTitleEditing(); });
    menu->addMenu(colorController()->colorMenu(menu.get()));
    QAction *haptics = add(*menu, tr("Haptics"),
                           change(QStringLiteral("Toggle Haptics"), [](FloatingProgress &record) {
                               // This flips the record's setting as it is when chosen and does not
                               // read the entry's check mark.
                               record.hapticsEnabled = !record.hapticsEnabled;
                           }));
    haptics->setCheckable(true);
    haptics->setChecked(m_progress.hapticsEnabled);
    menu->addSeparator();
    add(*menu, tr("Delete Progress"), [](FloatingProgressView &view) { view.requestDeletion(); });
    // The caller owns the menu, which has not been shown yet.
    return menu;
}
