#pragma once

#include "popover/shell/PopoverSection.h"

#include <QtCore/QUuid>

class NotePopoverHost;
class PopoverQuickActions;
class PopoverTitleBox;

// The first row of the controls face: the note's title box (its title, which a click turns
// into an editor, and the eye that cycles how the title shows on the note window), then the
// quick actions.
class PopoverHeaderRow : public PopoverSection
{
    Q_OBJECT

public:
    PopoverHeaderRow(NotePopoverHost &host, const QUuid &noteID, QWidget *parent = nullptr);

    void refresh(const PopoverSnapshot &snapshot) override;
    PopoverTitleBox *titleBox() const { return m_titleBox; }
    PopoverQuickActions *quickActions() const { return m_quickActions; }

private:
    PopoverTitleBox *m_titleBox;
    PopoverQuickActions *m_quickActions;
};
