#pragma once
// One journaled run on the journal page: its title, an optional second line
// (the reflection, or how far a Pomodoro stopped early got), the phone mark
// for a run on the phone, and how long it lasted; a 1-point hairline along
// its bottom edge. Not a button.

#include <string>

#include <QWidget>

#include "app/journal/JournalPageContent.h"
#include "core/design/DesignTokens.h"

namespace bexo {

class KitLabel;

class JournalRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumHeight = 44;

    // `dark` is the page's colour scheme, which the swatch-coloured texts
    // follow.
    JournalRow(const JournalEntry& entry, const std::string& language, bool dark, QWidget* parent = nullptr);

    const JournalRowContent& content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    JournalRowContent content_;
};

} // namespace bexo
