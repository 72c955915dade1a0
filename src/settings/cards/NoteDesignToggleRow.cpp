/*
 * Pairs a wrapping label with a switch and passes the switch's user toggles on as its own signal;
 * the setting is not stored here, so the owner answers with setState.
 */
#include "settings/cards/NoteDesignToggleRow.h"

#include "platform/desktop/fonts/Fonts.h"
#include "settings/controls/PrefsSwitch.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

NoteDesignToggleRow::NoteDesignToggleRow(const QString &label, QWidget *parent)
    : QWidget(parent), m_label(new QLabel(label)), m_switch(new PrefsSwitch(label))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_label->setFont(Fonts::system(12, QFont::Medium));
    m_label->setWordWrap(true);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_label, 1, Qt::AlignVCenter);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    connect(m_switch, &PrefsSwitch::toggledByUser, this, &NoteDesignToggleRow::toggledByUser);
    setState(false, false);
}

void NoteDesignToggleRow::setState(bool on, bool disabled)
{
    m_switch->setEnabled(!disabled);
    // A disabled row shows off even for a stored on, so enabling it again needs a setState call
    // with the stored value.
    m_switch->setOn(on && !disabled);
    // Secondary, or the paler disabled text while disabled.
    m_label->setEnabled(!disabled);
}

void NoteDesignToggleRow::setTint(const QColor &tint)
{
    m_switch->setTint(tint);
}
