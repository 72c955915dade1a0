/*
 * Reduces two stored flags to one of three states, and gives each state its symbol, label and the
 * writes that lead to the next one.
 */
#include "model/popover/TitleVisibilityCycle.h"

#include <QtCore/QtGlobal>

namespace TitleVisibilityCycle {

State state(bool titleVisible, bool dividerHidden)
{
    if (!titleVisible)
        return State::hidden;
    return dividerHidden ? State::shownWithoutDivider : State::shownWithDivider;
}

QString symbol(State state)
{
    switch (state) {
    case State::hidden:
        return QStringLiteral("eye.slash.fill");
    case State::shownWithDivider:
        return QStringLiteral("eye.fill");
    case State::shownWithoutDivider:
        return QStringLiteral("eye");
    }
    Q_UNREACHABLE();
    return {};
}

const char *label(State state)
{
    switch (state) {
    case State::hidden:
        return QT_TRANSLATE_NOOP("TitleVisibilityCycle", "Show Title");
    case State::shownWithDivider:
        return QT_TRANSLATE_NOOP("TitleVisibilityCycle", "Hide Divider");
    case State::shownWithoutDivider:
        return QT_TRANSLATE_NOOP("TitleVisibilityCycle", "Hide Title");
    }
    Q_UNREACHABLE();
    return nullptr;
}

Change next(State state)
{
    switch (state) {
    case State::hidden:
        // Both flags are written, as a divider flag left set would skip the state with divider.
        return {false, true};
    case State::shownWithDivider:
        // The title flag is left alone, since it is already on.
        return {true, std::nullopt};
    case State::shownWithoutDivider:
        // The divider flag stays set while hidden; the next press clears it.
        return {std::nullopt, false};
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace TitleVisibilityCycle
