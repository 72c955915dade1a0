#pragma once

#include "model/noteinfo/NoteInfoData.h"
#include "model/popover/PopoverMeasuredHeight.h"
#include "model/popover/PopoverModes.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <memory>

class DragHandle;
class NoteInfoFace;
class NotePopoverHost;
class PopoverFaceBackground;
class PopoverPanelResizer;
class PopoverSection;
class PopoverZoneDwell;
class QGraphicsOpacityEffect;
class QVBoxLayout;
class ScheduledTween;
class SectionCardView;
class ZoneDimmingEffect;
struct NoteRecord;
struct PopoverSnapshot;

// The content of a note's context popover, the panel the window manager presents beside the
// note: a 392-point face of sections on the glass background, split into a top and a bottom
// hover zone (the one the pointer is not in is dimmed after a short dwell), over a "Move note"
// surface that drags the note (the panel follows it). The sections are built once; changes of
// the store, the manager's per-note state, the editor's formatting, fonts or palette refresh
// them from one snapshot, at most once per turn. The face's measured height resizes the panel,
// keeping its top edge. The Note Info face takes the controls face's place after a short
// fade; it shows a snapshot taken as it is entered and again whenever the note's content
// changes, dropped on the way back. Everything it asks of the manager goes through
// NotePopoverHost.
class NoteContextPopover : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 392;
    static constexpr double zoneAnimationSeconds = 0.12;
    // The face switch: the old face fades out, the new one is placed and then fades in.
    static constexpr double faceFadeOutSeconds = 0.075;
    static constexpr double facePlaceSeconds = 0.035;
    static constexpr double faceFadeInSeconds = 0.15;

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
    NoteInfoFace *noteInfoFace() const { return m_infoFace; }

    // Stores a fresh Note Info snapshot and switches to that face ("Note Info").
    void showNoteInfo();
    // Nothing when the face shows already; the latest of overlapping switches wins.
    void switchPanelMode(PopoverPanelMode mode);
    const std::optional<NoteInfoData> &noteInfo() const { return m_noteInfo; }
    double faceOpacity() const;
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
    void buildNoteInfoFace();
    NoteInfoData computeNoteInfo(const NoteRecord &record) const;
    void refreshNoteInfo(const PopoverSnapshot &snapshot);
    void placePanelMode(PopoverPanelMode mode);
    void fadeFace(double to, double seconds);
    void addSlot(QVBoxLayout &zone, Slot slot, double left, double top, double bottom);
    void watchChanges();
    void watchZone(PopoverMenuZone zone, QWidget &widget);
    void showActiveZone(PopoverMenuZone active);
    void measureFace(PopoverPanelMode measured);
    void reportInsertGridPlace();
    void startNoteDrag();
    void dragNote(QPoint offset);

    NotePopoverHost &m_host;
    QUuid m_noteID;
    PopoverPanelMode m_panelMode = PopoverPanelMode::controls;
    PopoverFaceBackground *m_background = nullptr;
    DragHandle *m_moveHandle = nullptr;
    QWidget *m_face = nullptr;
    NoteInfoFace *m_infoFace = nullptr;
    std::optional<NoteInfoData> m_noteInfo;
    // What the snapshot was computed from; a change computes it again.
    size_t m_noteInfoSignature = 0;
    int m_switchGeneration = 0;
    QGraphicsOpacityEffect *m_faceFade = nullptr;
    ScheduledTween *m_faceTween = nullptr;
    QWidget *m_zones[2] = {};
    ZoneDimmingEffect *m_dimming[2] = {};
    QHash<Slot, QWidget *> m_slots;
    QHash<Slot, PopoverSection *> m_sections;
    // The insert grid and its hairline stand only on a note that is not collapsed.
    QWidget *m_insertDivider = nullptr;
    std::optional<double> m_reportedInsertGridMidY;
    SectionCardView *m_closeCard = nullptr;
    PopoverZoneDwell *m_zoneDwell = nullptr;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<PopoverPanelResizer> m_resizer;
    PopoverMeasuredHeight m_measuredHeight;
    ScheduledWork m_pendingRefresh;
    Point m_noteDragStart;
};
