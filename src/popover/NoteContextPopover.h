#pragma once

#include "model/popover/PopoverMeasuredHeight.h"
#include "model/popover/PopoverModes.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <memory>

class DragHandle;
class NotePopoverHost;
class PopoverFaceBackground;
class PopoverPanelResizer;
class PopoverSection;
class PopoverZoneDwell;
class QVBoxLayout;
class SectionCardView;
class ZoneDimmingEffect;
struct PopoverSnapshot;

// The content of a note's context popover, the panel the window manager presents beside the
// note: a 392-point face of sections on the glass background, split into a top and a bottom
// hover zone (the one the pointer is not in is dimmed after a short dwell), over a "Move note"
// surface that drags the note (the panel follows it). The sections are built once; changes of
// the store, the manager's per-note state, the editor's formatting, fonts or palette refresh
// them from one snapshot, at most once per turn. The face's measured height resizes the panel,
// keeping its top edge. Everything it asks of the manager goes through NotePopoverHost.
class NoteContextPopover : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 392;
    static constexpr double zoneAnimationSeconds = 0.12;

    // Where the sections stand, top to bottom; the first six in the top zone.
    enum class Slot { header, colour, opacity, font, insert, windowBehaviour, actions, closeAndHold };

    NoteContextPopover(NotePopoverHost &host, const QUuid &noteID, bool opensNoteInfo,
                       QWidget *parent = nullptr);
    ~NoteContextPopover() override;

    QUuid noteID() const { return m_noteID; }
    PopoverPanelMode panelMode() const { return m_panelMode; }
    // Puts the section in its slot in place of the one there; the popover owns it.
    void setSection(Slot slot, PopoverSection *section);
    PopoverSection *section(Slot slot) const { return m_sections.value(slot); }

    PopoverSnapshot snapshot() const;
    // Asks for one refresh on the next turn; asking again before it runs adds none.
    void requestRefresh();
    void refresh();

    QWidget *zone(PopoverMenuZone zone) const;
    ZoneDimmingEffect *dimming(PopoverMenuZone zone) const;
    PopoverZoneDwell &zoneDwell() const { return *m_zoneDwell; }
    PopoverPanelResizer &resizer() const { return *m_resizer; }
    DragHandle *moveNoteHandle() const { return m_moveHandle; }
    QWidget *face() const { return m_face; }
    SectionCardView *closeCard() const { return m_closeCard; }

Q_SIGNALS:
    void refreshed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class Window;

    void buildFace();
    void buildSections();
    void addSlot(QVBoxLayout &zone, Slot slot, double left, double top, double bottom);
    void watchChanges();
    void watchZone(PopoverMenuZone zone, QWidget &widget);
    void showActiveZone(PopoverMenuZone active);
    void measureFace();
    void startNoteDrag();
    void dragNote(QPoint offset);

    NotePopoverHost &m_host;
    QUuid m_noteID;
    PopoverPanelMode m_panelMode = PopoverPanelMode::controls;
    PopoverFaceBackground *m_background = nullptr;
    DragHandle *m_moveHandle = nullptr;
    QWidget *m_face = nullptr;
    QWidget *m_zones[2] = {};
    ZoneDimmingEffect *m_dimming[2] = {};
    QHash<Slot, QWidget *> m_slots;
    QHash<Slot, PopoverSection *> m_sections;
    // The insert grid and its hairline stand only on a note that is not collapsed.
    QWidget *m_insertDivider = nullptr;
    SectionCardView *m_closeCard = nullptr;
    PopoverZoneDwell *m_zoneDwell = nullptr;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<PopoverPanelResizer> m_resizer;
    PopoverMeasuredHeight m_measuredHeight;
    ScheduledWork m_pendingRefresh;
    Point m_noteDragStart;
};
