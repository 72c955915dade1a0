#pragma once

#include <QtWidgets/QWidget>

class NoteTitleBadgeStack;
class NoteWindowManager;
struct NoteRecord;

// The status badges of a stacked note whose title is hidden, with their clicks and menus: in a
// pile only the title band of most members shows, and without them a pinned, reminding or
// locked member would give no sign of it. Sized to its badges.
class PeekBadgeStrip final : public QWidget
{
public:
    PeekBadgeStrip(NoteWindowManager &manager, const NoteRecord &note, QWidget *parent);

    NoteTitleBadgeStack *badges() const { return m_badges; }
    QSize sizeHint() const override;

private:
    NoteTitleBadgeStack *m_badges;
};
