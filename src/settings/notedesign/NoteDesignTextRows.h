#pragma once

#include <QtCore/QObject>

class AdaptiveSegmentedControl;
class NoteDesignSliderRow;
class NoteStore;
class QColor;
class QVBoxLayout;

// The Text card's size and list rows: "Text Size", 8 to 50 points, shown whole ("20 pt") and
// stored rounded once at the release, and "List" (none, checklist or bullets), stored at once.
class NoteDesignTextRows final : public QObject
{
    Q_OBJECT

public:
    NoteDesignTextRows(NoteStore &store, QVBoxLayout &card, QObject *parent);

    NoteDesignSliderRow *sizeRow() const { return m_size; }
    AdaptiveSegmentedControl *listControl() const { return m_list; }

    void refresh(const QColor &tint);

private:
    void commitSize();

    NoteStore &m_store;
    NoteDesignSliderRow *m_size;
    AdaptiveSegmentedControl *m_list;
};
