#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/quickjot/FanQuickJotBox.h"

FanQuickJotBox *FullPictureView::quickJotBox() const
{
    return m_quickJotBox;
}

QWidget *FullPictureView::quickJotBoxFor(const NotePreview &, qint64)
{
    return nullptr;
}
bool FullPictureView::offerKeyToQuickJot(const QKeyEvent &)
{
    return false;
}
void FullPictureView::submitQuickJot() {}
bool FullPictureView::handleQuickJotConfirmKey(const QKeyEvent &)
{
    return false;
}
void FullPictureView::confirmQuickJotAction(JotBarConfirmAction) {}
void FullPictureView::performQuickJotConfirmAction() {}
void FullPictureView::commitQuickJot(const QUuid &, const QString &, const std::optional<Date> &,
                                     const std::optional<NoteReminderRecurrence> &)
{}
bool FullPictureView::flushPendingQuickJot()
{
    return true;
}
void FullPictureView::fadeOutQuickJot() {}
void FullPictureView::failQuickJot() {}
void FullPictureView::initQuickJot() {}
