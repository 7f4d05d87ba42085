#pragma once
// The journal's earlier days, newest first: an "Earlier" heading (only when
// there is a day), then one row per day with its title, its focus (an em
// dash for a day of plain timers only) and a chevron. A row opens its day.

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class QAbstractButton;

namespace bexo {

class JournalEarlierList final : public QWidget {
    Q_OBJECT
public:
    struct Day {
        std::string key;
        std::string title;
        std::string figure;
    };

    // `dark` is the page's colour scheme, which the heading follows.
    JournalEarlierList(const std::string& heading, const std::vector<Day>& days, bool dark,
        std::function<void(const std::string&)> open, QWidget* parent = nullptr);

    const std::vector<QAbstractButton*>& rows() const { return rows_; }

private:
    std::vector<QAbstractButton*> rows_;
};

} // namespace bexo
