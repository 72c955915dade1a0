#include "settings/notedesign/NoteDesignTextRows.h"

#include "model/appearance/AppearanceEnums.h"
#include "model/preferences/AppPreferences.h"
#include "settings/binding/PreferenceBinding.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/NoteDesignRow.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/TextStylePill.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/NoteDesignFontControl.h"
#include "settings/notedesign/NoteDesignSliderRow.h"
#include "store/NoteStore.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

constexpr DefaultListStyle textRowsListStyles[] = {DefaultListStyle::None,
                                                   DefaultListStyle::Checklist,
                                                   DefaultListStyle::Bullet};
constexpr double textRowsLabelWidth = 92;

bool AppPreferences::*const textRowsStyleFields[] = {&AppPreferences::defaultBold,
                                                     &AppPreferences::defaultItalic,
                                                     &AppPreferences::defaultUnderline};

QFont pillFont(QFont::Weight weight, bool italic)
{
    QFont font = Fonts::system(13, weight);
    font.setItalic(italic);
    return font;
}

} // namespace

NoteDesignTextRows::NoteDesignTextRows(NoteStore &store, Scheduler &scheduler, QVBoxLayout &card,
                                       QObject *parent)
    : QObject(parent), m_store(store), m_font(new NoteDesignFontControl(store, scheduler)),
      m_size(new NoteDesignSliderRow(
          tr("Text Size"), 8, 50,
          [](double value) { return QStringLiteral("%1 pt").arg(qint64(std::trunc(value))); },
          textRowsLabelWidth)),
      m_list(new AdaptiveSegmentedControl({tr("None"), tr("Checklist"), tr("Bullets")}))
{
    card.addWidget(new NoteDesignRow(tr("Font"), textRowsLabelWidth, m_font));

    auto *pills = new QWidget;
    auto *pillRow = new QHBoxLayout(pills);
    pillRow->setContentsMargins(0, 0, 0, 0);
    pillRow->setSpacing(6);
    m_pills = {new TextStylePill(QStringLiteral("B"), pillFont(QFont::Bold, false), false),
               new TextStylePill(QStringLiteral("I"), pillFont(QFont::Medium, true), false),
               new TextStylePill(QStringLiteral("U"), pillFont(QFont::Medium, false), true)};
    for (size_t index = 0; index < m_pills.size(); ++index) {
        pillRow->addWidget(m_pills.at(index));
        bool AppPreferences::*field = textRowsStyleFields[index];
        connect(m_pills.at(index), &TextStylePill::toggledByUser, this, [this, field](bool on) {
            PreferenceBinding<bool>(m_store, field).write(on);
        });
    }
    pillRow->addStretch(1);
    card.addWidget(new NoteDesignRow(tr("Text Style"), textRowsLabelWidth, pills));

    card.addWidget(m_size);
    m_list->setLabelFont(12, QFont::Medium);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    card.addWidget(new NoteDesignRow(tr("List Style"), textRowsLabelWidth, m_list));

    connect(m_size, &NoteDesignSliderRow::moved, this,
            [](double value) { LivePreviewSliderState::shared().setFontSize(value); });
    connect(m_size, &NoteDesignSliderRow::editingChanged, this, [this](bool editing) {
        if (!editing)
            commitSize();
    });
    connect(m_list, &AdaptiveSegmentedControl::chosen, this, [this](int index) {
        PreferenceBinding<DefaultListStyle>(m_store, &AppPreferences::defaultListStyle)
            .write(textRowsListStyles[index]);
    });
}

void NoteDesignTextRows::commitSize()
{
    LivePreviewSliderState &live = LivePreviewSliderState::shared();
    if (!live.fontSize())
        return;
    const double size = std::round(*live.fontSize());
    live.setFontSize(std::nullopt);
    PreferenceBinding<double>(m_store, &AppPreferences::defaultFontSize).write(size);
}

void NoteDesignTextRows::refresh(const QColor &tint)
{
    const AppPreferences &preferences = m_store.preferences();
    m_font->refresh(tint);
    for (size_t index = 0; index < m_pills.size(); ++index) {
        m_pills.at(index)->setTint(tint);
        m_pills.at(index)->setOn(preferences.*textRowsStyleFields[index]);
    }
    m_size->setTint(tint);
    m_size->setValue(LivePreviewSliderState::shared().fontSize().value_or(preferences.defaultFontSize));
    m_list->setTint(tint);
    for (int index = 0; index < 3; ++index) {
        if (textRowsListStyles[index] == preferences.defaultListStyle)
            m_list->setSelectedIndex(index);
    }
}
