#include "ui/popover/PopoverFooter.h"

#include <QHBoxLayout>
#include <QPainter>

#include "ui/design/SoftColors.h"
#include "ui/popover/SoftChipButton.h"

namespace bexo {

namespace {
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

PopoverFooter::PopoverFooter(Actions actions, QWidget* parent)
    : QWidget(parent)
    , keep_(new SoftChipButton(this))
    , journal_(new SoftChipButton(this))
    , settings_(new SoftChipButton(this))
{
    auto* row = new QHBoxLayout(this);
    // 1 point of hairline, then 12 of padding above the row.
    row->setContentsMargins(0, 13, 0, 0);
    row->setSpacing(8);
    row->addWidget(keep_);
    row->addStretch(1);
    row->addSpacing(0);
    row->addWidget(journal_);
    row->addWidget(settings_);
    journal_->setSymbol("book.closed");
    settings_->setSymbol("gearshape");
    settings_->setFixedContentWidth(48);
    connect(keep_, &QAbstractButton::clicked, this, [a = actions.toggleKeepMenu] {
        if (a) a();
    });
    connect(journal_, &QAbstractButton::clicked, this, [a = actions.openJournal] {
        if (a) a();
    });
    connect(settings_, &QAbstractButton::clicked, this, [a = actions.openSettings] {
        if (a) a();
    });
}

void PopoverFooter::present(const FooterContent& content)
{
    keep_->setSymbol(content.keepSymbol);
    keep_->setLabel(q(content.keepText));
    keep_->setInk(content.keepOn ? BexoSoft::Swatches::ink : BexoSoft::Swatches::inkSoft);
    keep_->setAccessibleName(q(content.keepAccessibleName));
    journal_->setLabel(q(content.journalText));
    journal_->setDetail(content.journalDetail ? q(*content.journalDetail) : QString());
    journal_->setToolTip(q(content.journalTooltip));
    journal_->setAccessibleName(q(content.journalTooltip));
    settings_->setToolTip(q(content.settingsTooltip));
    settings_->setAccessibleName(q(content.settingsTooltip));
}

QWidget* PopoverFooter::keepChip() const
{
    return keep_;
}

void PopoverFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), 1), SoftColors::color(BexoSoft::Swatches::line, this));
}

} // namespace bexo
