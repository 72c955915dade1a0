#pragma once

#include <QtCore/QString>
#include <optional>

class MirvoTextView;

// Quick Look from one text view: a selected code block opens its editor window; a selected
// image, file card or video, or a lone selected file chip, shows its file in the preview
// panel, a cropped image through a temporary "mirvo-crop-" file removed when the panel
// closes. Owned by the view; it reaches the objects' hostings (objects/preview/).
class FloatingQuickLook
{
public:
    explicit FloatingQuickLook(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static FloatingQuickLook &of(const MirvoTextView &view);
    FloatingQuickLook(const FloatingQuickLook &) = delete;
    FloatingQuickLook &operator=(const FloatingQuickLook &) = delete;

    // False when nothing previewable is selected.
    bool openQuickLook();
    // One file of the note in the preview panel, titled by `name` when given; false when the
    // file is gone.
    bool openQuickLook(const QString &file, const QString &name = {});
    // Space on a lone selected file chip: its file in the preview, as Space on a file card;
    // false when no chip is selected.
    bool previewSelectedFileChip();
    // The first that names an existing file: the override, then the selected image's, file
    // card's or video's stored file.
    std::optional<QString> quickLookPreviewURL() const;
    // The name the user knows the selected object's file by: an image's caption-based file
    // name, a file card's or a video's file name; empty for any other selection.
    QString quickLookPreviewName() const;
    bool hasQuickLookPreviewItem() const { return quickLookPreviewURL().has_value(); }
    // The cropped picture of a selected cropped image; none for any other selection.
    void prepareQuickLookOverride();
    // The panel let go of the view: the override is dropped, a cropped file removed.
    void endPreviewPanelControl();
    // Previewed in place of the selection while it names an existing file.
    std::optional<QString> quickLookOverrideURL;

private:
    MirvoTextView &m_view;
};
