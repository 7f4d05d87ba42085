#pragma once
// The footer of the popover's home pages: a hairline, then the keep-awake
// chip, the journal chip and the settings button.

#include <functional>

#include <QWidget>

#include "app/popover/FooterContent.h"

namespace bexo {

class SoftChipButton;

class PopoverFooter final : public QWidget {
public:
    struct Actions {
        std::function<void()> toggleKeepMenu;
        std::function<void()> openJournal;
        std::function<void()> openSettings;
    };
    PopoverFooter(Actions actions, QWidget* parent = nullptr);

    void present(const FooterContent& content);
    // The keep-awake chip, which the keep-awake menu floats above.
    QWidget* keepChip() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SoftChipButton* keep_;
    SoftChipButton* journal_;
    SoftChipButton* settings_;
};

} // namespace bexo
