#pragma once

#include "editor/inline/InlineItemAccessible.h"

// An inline checklist for assistive technology: its done count and its rows as the label.
class InlineChecklistAccessible final : public InlineItemAccessible
{
public:
    InlineChecklistAccessible(MirvoTextView &view, const QUuid &id);

protected:
    QString label() const override;
};
