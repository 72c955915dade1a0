/*
 * Gives a target a glow: a panel is made or reused, sized around the target, ordered above the
 * anchor's window and brought to its strength. The functions keep no state, so the caller holds
 * the panel between calls. The calls go in that order: coloredPanel, placeAbove, showStrength.
 * Since placeAbove may itself show the panel, wasVisible for showStrength has to be read before it
 * is called.
 */
#include "stacks/chrome/StackGlowPlacement.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Rgb.h"
#include "platform/desktop/windows/WindowStacking.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace StackGlowPlacement {

StackGlowPanel &coloredPanel(StackGlowPanel *existing, StackDrops &drops,
                             const NoteRecord &colourNote)
{
    StackGlowPanel *panel = existing;
    if (!panel) {
        panel = new StackGlowPanel;
        // The panel keeps this callback beyond the call, so the drops are held weakly; once they
        // are gone the answer is false.
        panel->reduceMotion = [held = QPointer<StackDrops>(&drops)] {
            return held && held->room.flights.reduceMotion();
        };
        // A top-level window has no parent to take it along.
        QObject::connect(&drops, &QObject::destroyed, panel, &QObject::deleteLater);
    }
    // A reused panel is recoloured as well, so a different note or a theme switched since the last
    // call takes effect.
    panel->setColors(colorOf(colourNote), appIsInDarkMode());
    return *panel;
}

QColor colorOf(const NoteRecord &note)
{
    const Rgb color = ColorMath::colorFromHex(note.accentHex());
    return QColor::fromRgbF(float(color.red), float(color.green), float(color.blue));
}

Outcome placeAbove(StackGlowPanel &panel, const Rect &targetFrame, const QList<Rect> &columns,
                   const QUuid &anchorID, const QList<QWidget *> &windows,
                   StackWindowServices &services)
{
    using StackWindowOrderingRuntime::Verdict;
    QWidget *anchor = services.noteWindowWidget(anchorID);
    if (!anchor)
        return Outcome::refused;
    const double margin = StackGlowPanel::glowMargin;
    // The negative inset grows the frame on all four sides: a target 200 wide gives a panel of 200
    // plus twice glowMargin.
    panel.place(targetFrame.insetBy(-margin, -margin), columns);
    services.matchNoteWindowLevel(panel, anchorID);
    WindowStacking &stacking = services.windowStacking();
    const Verdict verdict =
        StackWindowOrderingRuntime::validateRelativeOrder(stacking, panel, *anchor, windows);
    // Frame and level are already set here, but a hidden panel stays hidden on both early returns.
    if (verdict.kind == Verdict::Kind::deferred)
        return Outcome::deferred;
    if (!verdict.isAllowed())
        return Outcome::refused;
    // A window is ordered once it is mapped; a new panel shows, still clear, to be ordered.
    if (!panel.isVisible()) {
        panel.setWindowOpacity(0);
        panel.show();
    }
    return StackWindowOrderingRuntime::orderRelative(stacking, panel, true, *anchor)
               ? Outcome::placed
               : Outcome::failed;
}

void takeDown(StackGlowPanel *panel)
{
    if (panel)
        panel->orderOut();
}

void showStrength(StackGlowPanel &panel, bool wasVisible, bool armed, bool animated)
{
    // placeAbove has left a newly shown panel at opacity 0, so it needs present to appear and not
    // just a change of strength.
    if (!wasVisible) {
        panel.present(armed, animated);
        return;
    }
    const StackGlowPanel::Strength strength = StackGlowPanel::strength(armed, panel.isDark());
    panel.applyStrength(animated, strength.stroke, strength.shadow);
}

} // namespace StackGlowPlacement
