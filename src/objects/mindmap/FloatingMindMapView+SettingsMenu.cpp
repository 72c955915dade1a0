/*
 * Builds the settings menu of the mind map and carries out its viewport, frame and add commands.
 * The menu is made from the state at that moment, which decides the items it offers, enables or
 * checks. Frame and color changes go through commitMap(), while fitting and actual size only set
 * the viewport.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "editor/host/FloatingAccentColor.h"
#include "objects/color/ObjectColorController.h"
#include "objects/color/RecordColorBinding.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/mindmap/FloatingMindMapViewDelegate.h"

#include <QtWidgets/QMenu>

namespace {

// Kept free around the ideas by "Fit to View".
constexpr double fitMargin = 16;

} // namespace

// The menu has no parent widget, so the caller owns it and must keep it alive while it is shown.
std::unique_ptr<QMenu> FloatingMindMapView::makeSettingsMenu()
{
    auto menu = std::make_unique<QMenu>();
    const auto item = [&](const QString &title, auto run, bool enabled = true) {
        QAction *action = menu->addAction(title);
        action->setEnabled(enabled);
        // With this view as the receiver, Qt drops the connection when the view is destroyed, even
        // if the menu lives on.
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    item(tr("Add Idea"), &FloatingMindMapView::addIdea,
         m_map.nodes.size() < FloatingMindMap::maximumNodeCount);
    menu->addSeparator();
    item(tr("Tidy Up"), &FloatingMindMapView::tidyUp);
    // A zoom that is not a number is not 1 either.
    const bool atActualSize = zoom() == 1;
    // Fitting is offered at actual size only when some idea lies outside the canvas.
    item(tr("Fit to View"), &FloatingMindMapView::fitToView,
         !atActualSize || hasIdeasOutsideCanvas());
    if (!atActualSize)
        item(tr("Actual Size"), &FloatingMindMapView::actualSize);
    menu->addSeparator();
    item(tr("Rename"), &FloatingMindMapView::beginTitleEditing);
    menu->addMenu(colorController().colorMenu(menu.get()));
    QAction *frame = item(tr("Show Frame"), &FloatingMindMapView::toggleFrame);
    frame->setCheckable(true);
    frame->setChecked(m_map.showsFrame);
    menu->addSeparator();
    item(tr("Delete Mind Map"), [this] {
        if (FloatingMindMapViewDelegate *host = delegate())
            host->removeFloatingMindMap(*this);
    });
    return menu;
}

// The binding reads m_map and writes through commitMap(), so a color change is stored like any
// other edit.
FloatingObjectColorController &FloatingMindMapView::colorController()
{
    return colorControllerFor(tr("Change Mind Map Color"), [this] {
        auto binding =
            recordColorBinding(*this, &FloatingMindMapView::m_map, &FloatingMindMapView::commitMap);
        binding.accent = [this] {
            return Rgb::fromQColor(floatingObjectAccentColor(*this, overrideColor()));
        };
        return binding;
    });
}

MindMapPanZoom::Canvas FloatingMindMapView::currentCanvas() const
{
    return panZoomCanvas(canvasNodeRects());
}

void FloatingMindMapView::addIdea()
{
    // Without a selected idea the new one becomes a child of the root.
    addChild(m_selectedNodeID.value_or(m_map.rootNodeID()));
}

void FloatingMindMapView::fitToView()
{
    const MindMapPanZoom::Canvas canvas = currentCanvas();
    setViewport(FloatingMindMap::fitViewport(Rect::from(canvas.content), canvas.rect.width(),
                                             canvas.rect.height(), fitMargin));
}

void FloatingMindMapView::actualSize()
{
    // Only the zoom returns to 1; the pan is carried over unchanged.
    const QPointF shown = pan();
    setViewport({1, shown.x(), shown.y()});
}

void FloatingMindMapView::toggleFrame()
{
    // Ends the edit before the map is copied, so the copy holds the text just typed instead of
    // undoing it.
    endOpenNodeEdit();
    FloatingMindMap changed = m_map;
    changed.showsFrame = !m_map.showsFrame;
    // The undo name is taken from the old state: a frame that was showing gives "Hide Frame".
    commitMap(changed, m_map.showsFrame ? tr("Hide Frame") : tr("Show Frame"));
}
