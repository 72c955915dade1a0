#pragma once

#include <QtCore/QObject>

#include <array>

class AdaptiveSegmentedControl;
class NoteDesignFontControl;
class NoteDesignSliderRow;
class NoteStore;
class QColor;
class QVBoxLayout;
class Scheduler;
class TextStylePill;

// The Text card's rows: "Font" (a preset style or an installed font), "Text Style" (bold,
// italic and underline pills, each one write), "Text Size", 8 to 50 points, shown whole
// ("20 pt") and stored rounded once at the release, and "List Style" (none, checklist or
// bullets), stored at once.
class NoteDesignTextRows final : public QObject
{
    Q_OBJECT

public:
    NoteDesignTextRows(NoteStore &store, Scheduler &scheduler, QVBoxLayout &card,
                       QObject *parent);

    NoteDesignFontControl *fontControl() const { return m_font; }
    // Bold, italic, underline.
    TextStylePill *stylePill(int index) const { return m_pills.at(size_t(index)); }
    NoteDesignSliderRow *sizeRow() const { return m_size; }
    AdaptiveSegmentedControl *listControl() const { return m_list; }

    void refresh(const QColor &tint);

private:
    void commitSize();

    NoteStore &m_store;
    NoteDesignFontControl *m_font;
    std::array<TextStylePill *, 3> m_pills{};
    NoteDesignSliderRow *m_size;
    AdaptiveSegmentedControl *m_list;
};
