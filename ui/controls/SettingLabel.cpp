/*
 * Stacks a title label over an optional detail label in a column without margins. Both wrap up to
 * their line limits, so the height depends on the width.
 */
#include "ui/controls/SettingLabel.h"

#include <QVBoxLayout>

#include "ui/controls/KitLabel.h"

namespace bexo {

using S = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

SettingLabel::SettingLabel(const QString& title, const std::optional<QString>& detail, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    title_ = new KitLabel(title, { .font = F::text(13, W::medium, T::body), .color = S::ink, .maxLines = 2 }, this);
    column->addWidget(title_);
    // An empty detail creates no label, which also saves the 2 points of spacing; detail_ then
    // stays null.
    if (detail && !detail->isEmpty()) {
        detail_ = new KitLabel(
            *detail, { .font = F::text(11, W::regular, T::caption), .color = S::inkMuted, .maxLines = 4 }, this);
        column->addWidget(detail_);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Clicks fall through to the row behind.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace bexo
