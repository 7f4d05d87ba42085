#pragma once
// The journal's six achievements on one paper card, in their fixed order:
// each with its picture, its title, and a check once earned or else the
// progress so far ("2/3"). The rows are not buttons.

#include <vector>

#include <QWidget>

#include "app/journal/JournalPageContent.h"

namespace bexo {

class JournalAchievementsCard final : public QWidget {
    Q_OBJECT
public:
    // `dark` is the page's colour scheme, which the card follows.
    JournalAchievementsCard(std::vector<AchievementRowContent> rows, bool dark, QWidget* parent = nullptr);

    const std::vector<AchievementRowContent>& rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<AchievementRowContent> rows_;
    bool dark_;
};

} // namespace bexo
