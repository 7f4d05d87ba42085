#pragma once
// The popover's journal page: a header with the back circle and, on today,
// the streak chip; the title; and the content of its look (today, the
// achievements, an earlier day, or a day the host opened). The content
// scrolls inside 520 points unless the page `expands` to its full height.
// It only reads the journal, and rebuilds (once per turn of the event
// loop) whenever the journal changes.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "app/journal/JournalPageContent.h"
#include "core/design/DesignTokens.h"
#include "core/foundation/Signal.h"

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;

namespace bexo {

class JournalHeadline;
class TimerModel;

class JournalPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxScrollHeight = 520;

    struct Options {
        std::function<void()> onBack;
        // A day to show instead of today; left by the host's back action.
        std::optional<std::string> openedDay;
        // The content at its full height instead of inside a scroll view.
        bool expands = false;
        // The colour scheme the swatch-coloured parts follow; none: the
        // page's appearance when it is built.
        std::optional<Appearance> scheme;
        // An ICU locale ("en_US", "es_ES"); empty: the system's, in the app's text language.
        std::string locale;
    };

    JournalPage(std::shared_ptr<TimerModel> model, Options options, QWidget* parent = nullptr);

    const JournalPageState& state() const { return state_; }
    std::string language() const { return language_; }
    QString title() const;

    void back();
    // The streak chip's action.
    void showAchievements();
    // A row of the earlier list.
    void openDay(const std::string& key);
    // Builds the header, title and content again from the journal.
    void rebuild();

    QAbstractButton* backButton() const { return backButton_; }
    // None unless today shows a streak.
    QAbstractButton* streakChip() const { return streakChip_; }
    // None when the page expands.
    QScrollArea* scrollArea() const { return scroll_; }
    QWidget* content() const { return content_; }

private:
    QWidget* buildContent();
    QWidget* buildToday(QWidget* parent);
    QWidget* buildDay(const std::string& key, QWidget* parent);
    QWidget* buildAchievements(QWidget* parent);
    QWidget* buildEmptyState(QWidget* parent);
    void addRows(QVBoxLayout* column, const std::vector<JournalEntry>& entries, QWidget* parent);
    void addTotals(QVBoxLayout* column, const std::string& key, QWidget* parent);
    void addWeekBars(QVBoxLayout* column, QWidget* parent);
    void addEarlier(QVBoxLayout* column, const std::vector<std::string>& keys, QWidget* parent);
    bool dark() const;

    std::shared_ptr<TimerModel> model_;
    Options options_;
    JournalPageState state_;
    std::string locale_;
    std::string language_;
    bool dark_ = false;

    QWidget* header_ = nullptr;
    QAbstractButton* backButton_ = nullptr;
    QAbstractButton* streakChip_ = nullptr;
    JournalHeadline* title_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* column_;
    Subscription journalChanges_;
    bool queued_ = false;
};

} // namespace bexo
