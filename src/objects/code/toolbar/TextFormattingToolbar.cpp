#include "objects/code/toolbar/TextFormattingToolbar.h"

#include "objects/code/toolbar/CodeToolbarButtons.h"
#include "objects/code/toolbar/CopyAllButton.h"
#include "objects/code/toolbar/TextPickerButtons.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

QHBoxLayout *buttonGroup(QHBoxLayout &into, int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    into.addLayout(row);
    return row;
}

void emptyLine(QHBoxLayout &line)
{
    while (QLayoutItem *item = line.takeAt(0))
        delete item;
}

} // namespace

TextFormattingToolbar::TextFormattingToolbar(CodeToolbarState &state,
                                             CodeTextBridgeCoordinator &coordinator,
                                             Scheduler &scheduler, QWidget *searchField,
                                             QWidget *parent)
    : QWidget(parent), m_search(searchField)
{
    using CodeToolbarButtons::Toggle;
    m_search->setParent(this);
    m_textSize = CodeToolbarButtons::textSizeMenuButton(coordinator, this);

    m_controls = new QWidget(this);
    auto *row = new QHBoxLayout(m_controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(groupSpacing);
    QHBoxLayout *styles = buttonGroup(*row, buttonSpacing);
    for (const Toggle toggle :
         {Toggle::Bold, Toggle::Italic, Toggle::Underline, Toggle::Strikethrough})
        styles->addWidget(CodeToolbarButtons::toggleButton(toggle, coordinator, m_controls));
    styles->addWidget(new HighlightMenuButton(coordinator, m_controls));
    QHBoxLayout *formats = buttonGroup(*row, buttonSpacing);
    formats->addWidget(new FontPickerButton(coordinator, m_controls));
    formats->addWidget(new TextColorButton(coordinator, m_controls));
    formats->addWidget(CodeToolbarButtons::alignmentMenuButton(coordinator, m_controls));
    QHBoxLayout *lists = buttonGroup(*row, buttonSpacing);
    for (const Toggle toggle : {Toggle::BulletList, Toggle::NumberedList})
        lists->addWidget(CodeToolbarButtons::toggleButton(toggle, coordinator, m_controls));
    m_copyAll = new CopyAllButton(state, scheduler, m_controls);
    auto *dimmed = new QGraphicsOpacityEffect(m_copyAll);
    dimmed->setOpacity(0.82);
    m_copyAll->setGraphicsEffect(dimmed);
    row->addWidget(m_copyAll);
    m_theme = CodeToolbarButtons::themeMenuButton(state, m_controls);
    row->addWidget(m_theme);

    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(lineSpacing);
    // The row picks its arrangement from the width it is given, so it must be able to get less.
    lines->setSizeConstraint(QLayout::SetNoConstraint);
    m_firstLine = new QHBoxLayout;
    m_firstLine->setSpacing(groupSpacing);
    m_secondLine = new QHBoxLayout;
    m_secondLine->setSpacing(groupSpacing);
    lines->addLayout(m_firstLine);
    lines->addLayout(m_secondLine);
    arrange(true);
}

int TextFormattingToolbar::wideWidth() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + searchMinimumWidth + groupSpacing + m_textSize->sizeHint().width() +
           groupSpacing + m_controls->sizeHint().width() + margins.right();
}

QSize TextFormattingToolbar::sizeHint() const
{
    return QSize(wideWidth(), QWidget::sizeHint().height());
}

QSize TextFormattingToolbar::minimumSizeHint() const
{
    return QSize(m_controls->sizeHint().width(), QWidget::minimumSizeHint().height());
}

void TextFormattingToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width() >= wideWidth());
}

void TextFormattingToolbar::arrange(bool wide)
{
    if (m_arranged && wide == m_wide)
        return;
    m_arranged = true;
    m_wide = wide;
    emptyLine(*m_firstLine);
    emptyLine(*m_secondLine);
    if (wide) {
        m_search->setMinimumWidth(searchMinimumWidth);
        m_search->setMaximumWidth(QWIDGETSIZE_MAX);
        m_firstLine->addWidget(m_search, 1);
        m_firstLine->addWidget(m_textSize);
        m_firstLine->addWidget(m_controls);
    } else {
        m_search->setMinimumWidth(searchMinimumWidth);
        m_search->setMaximumWidth(searchMaximumNarrowWidth);
        m_firstLine->addWidget(m_search, 1);
        m_firstLine->addWidget(m_textSize);
        m_secondLine->addWidget(m_controls);
        m_secondLine->addStretch(1);
    }
}
