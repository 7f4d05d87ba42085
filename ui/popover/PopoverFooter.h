#pragma once
// The footer of the popover's home pages: a hairline, then the keep-awake
// chip, the journal chip (with today's focus from a minute on) and the
// settings button, all soft chips.

#include <functional>

#include <QWidget>

#include "app/popover/FooterContent.h"

namespace bexo {

class ChipButton;
class JournalChip;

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
    QWidget* journalChip() const;
    QWidget* settingsButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChipButton* keep_;
    JournalChip* journal_;
    ChipButton* settings_;
};

} // namespace bexo
