#pragma once

#include <QtCore/QObject>

class AdaptiveSegmentedControl;
class CloseButtonStylePicker;
class NoteDesignToggleRow;
class NoteStore;
class QAbstractButton;
class QColor;
class QGraphicsOpacityEffect;
class QLabel;
class QVBoxLayout;
class SafePopover;
class Scheduler;

// The Title Bar card's rows. "Hide title", "Hide divider" and "Always show title", then the
// title "Alignment": defaults stamped onto notes made afterwards; while titles are hidden the
// other three show off (or dimmed) and ignore clicks, keeping what is stored. "Close X
// position" moves the close X of every note at once (its info button says so in a popover);
// "Close X style" is the glyph of every note without one of its own. Each control is one write.
class NoteDesignTitleBarRows final : public QObject
{
    Q_OBJECT

public:
    NoteDesignTitleBarRows(NoteStore &store, Scheduler &scheduler, QVBoxLayout &card,
                           QObject *parent);

    NoteDesignToggleRow *hideTitle() const { return m_hideTitle; }
    NoteDesignToggleRow *hideDivider() const { return m_hideDivider; }
    NoteDesignToggleRow *alwaysShowTitle() const { return m_alwaysShow; }
    AdaptiveSegmentedControl *alignment() const { return m_alignment; }
    double alignmentOpacity() const;
    AdaptiveSegmentedControl *closePosition() const { return m_closePosition; }
    QAbstractButton *closePositionInfo() const { return m_info; }
    bool isCloseInfoShown() const { return m_showingInfo; }
    SafePopover &closeInfoPopover() const { return *m_infoPopover; }
    CloseButtonStylePicker *closeStyle() const { return m_closeStyle; }

    void refresh(const QColor &tint);

private:
    void showInfo(bool shown);

    NoteStore &m_store;
    NoteDesignToggleRow *m_hideTitle;
    NoteDesignToggleRow *m_hideDivider;
    NoteDesignToggleRow *m_alwaysShow;
    QLabel *m_alignmentLabel = nullptr;
    AdaptiveSegmentedControl *m_alignment;
    QGraphicsOpacityEffect *m_alignmentDimming;
    AdaptiveSegmentedControl *m_closePosition;
    QAbstractButton *m_info;
    SafePopover *m_infoPopover;
    bool m_showingInfo = false;
    CloseButtonStylePicker *m_closeStyle;
};
