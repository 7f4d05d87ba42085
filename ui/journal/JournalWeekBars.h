#pragma once
// The journal's last seven days as small columns: a 48-point track per day
// with its focus bar from the bottom, and the day's weekday letter under it
// (today's, the last, bold). Read by screen readers as one element, "This
// week".

#include <string>
#include <vector>

#include <QWidget>

namespace bexo {

class JournalWeekBars final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacing = 6;
    static constexpr int kLetterGap = 5;

    // Heights in points (0 to 48) and letters, one per day, oldest first.
    JournalWeekBars(std::vector<double> heights, std::vector<std::string> letters, const QString& accessibleName,
        QWidget* parent = nullptr);

    const std::vector<double>& heights() const { return heights_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int letterHeight() const;

    std::vector<double> heights_;
    std::vector<std::string> letters_;
};

} // namespace bexo
