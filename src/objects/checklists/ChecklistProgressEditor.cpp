/*
 * Builds and runs the editor for one of three kinds of progress, fixed by values.type when it is
 * made. The kind selects colour, glyph and spacing as well as the build and refresh methods used.
 * An edit goes through setCurrent, setTotal or markComplete; each asks m_values first and goes on
 * only if that returns true. The controls are then refreshed before the host's callback runs, and
 * each callback may be left empty.
 */
#include "objects/checklists/ChecklistProgressEditor.h"

#include "objects/checklists/ChecklistControlHeader.h"
#include "objects/checklists/ChecklistEditorStyle.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>

namespace {

struct KindLook
{
    double red, green, blue;
    ChecklistGlyph symbol;
    int spacing;
    int bottomPadding;
};

// Percent leaves the switch for the last return, which also covers a value outside the enum, so a
// look is returned in every case.
KindLook kindLook(ChecklistProgressType type)
{
    switch (type) {
    case ChecklistProgressType::workedOn:
        return {0.36, 0.55, 0.98, ChecklistGlyph::workedOn, 0, 24};
    case ChecklistProgressType::goalCount:
        return {0.62, 0.46, 0.96, ChecklistGlyph::goalCount, 16, 18};
    case ChecklistProgressType::percent:
        break;
    }
    return {0.16, 0.78, 0.70, ChecklistGlyph::percent, 14, 18};
}

} // namespace

QColor ChecklistProgressEditor::tint(ChecklistProgressType type)
{
    const KindLook look = kindLook(type);
    return ChecklistEditorStyle::tint(look.red, look.green, look.blue);
}

ChecklistGlyph ChecklistProgressEditor::symbol(ChecklistProgressType type)
{
    return kindLook(type).symbol;
}

QString ChecklistProgressEditor::workedOnCaption(int count)
{
    if (count == 1)
        return tr("Worked on 1 time");
    return tr("Worked on %1 times").arg(count);
}

ChecklistProgressEditor::ChecklistProgressEditor(const ChecklistProgressValues &values,
                                                 Callbacks callbacks, QWidget *parent)
    : QWidget(parent), m_values(values), m_callbacks(std::move(callbacks)),
      m_tint(tint(values.type))
{
    const auto close = [this] {
        if (m_callbacks.onClose)
            m_callbacks.onClose();
    };
    QVBoxLayout *column = ChecklistControlHeader::headColumn(*this, Enums::label(values.type),
                                                             symbol(values.type), m_tint, close);

    const KindLook look = kindLook(values.type);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(18, 16, 18, look.bottomPadding);
    content->setSpacing(look.spacing);
    column->addLayout(content);
    switch (values.type) {
    case ChecklistProgressType::workedOn:
        buildWorkedOn(*content);
        break;
    case ChecklistProgressType::goalCount:
        buildGoalCount(*content);
        break;
    case ChecklistProgressType::percent:
        buildPercent(*content);
        break;
    }
    // Calls refresh and not reportChange, so that opening the editor shows the starting values
    // without reporting a change.
    refresh();
}

ChecklistEditorButton *ChecklistProgressEditor::presetButton(int preset) const
{
    // Buttons and presets are paired by index: 75 matches presets[2] and gives the third button.
    // The loop is bounded by the buttons, so a kind without them gets nullptr; the list must not
    // outgrow presets.
    for (qsizetype i = 0; i < m_presetButtons.size(); ++i) {
        if (presets[i] == preset)
            return m_presetButtons.at(i);
    }
    return nullptr;
}

void ChecklistProgressEditor::reportChange()
{
    refresh();
    if (m_callbacks.onChange)
        m_callbacks.onChange(m_values.current, m_values.total);
}

void ChecklistProgressEditor::setCurrent(int proposed)
{
    if (m_values.setCurrent(proposed))
        reportChange();
}

void ChecklistProgressEditor::setTotal(int proposed)
{
    if (m_values.setTotal(proposed))
        reportChange();
}

void ChecklistProgressEditor::markComplete()
{
    // A refusal ends here: no callback runs and the editor stays open.
    if (!m_values.markComplete())
        return;
    refresh();
    if (m_callbacks.onComplete)
        m_callbacks.onComplete();
    // The close request comes last, so the host has heard of the completion before it closes the
    // editor, and no member is used afterwards.
    if (m_callbacks.onClose)
        m_callbacks.onClose();
}

void ChecklistProgressEditor::refresh()
{
    switch (m_values.type) {
    case ChecklistProgressType::workedOn:
        refreshWorkedOn();
        break;
    case ChecklistProgressType::goalCount:
        refreshGoalCount();
        break;
    case ChecklistProgressType::percent:
        refreshPercent();
        break;
    }
}

void ChecklistProgressEditor::keyPressEvent(QKeyEvent *event)
{
    // Returning without the base call keeps the event accepted, so Escape does not travel on to
    // the parent. With no onClose it is treated like any other key.
    if (event->key() == Qt::Key_Escape && m_callbacks.onClose) {
        m_callbacks.onClose();
        return;
    }
    QWidget::keyPressEvent(event);
}
