#pragma once
// The journal's reflection question on a black card hanging from the top
// of the screen, in the notch's style: the question with Skip, the context
// line, a one-line field and a 5-second countdown bar (none while the card
// holds open). All data and actions come in through `Fields`, so a change
// of them keeps the typed text and the keyboard focus. White on black,
// whatever the desktop's appearance.

#include <functional>
#include <string>

#include <QColor>
#include <QWidget>

#include "core/journal/JournalEntry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVariantAnimation;

namespace bexo {

class JournalNotchCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 360;
    static constexpr int stripHeight = 32;
    static constexpr double countdownSeconds = 5;

    struct Fields {
        JournalEntry entry;
        QColor accent;
        std::string language = "en";
        bool holds = false;
        std::function<void()> onSkip;
        std::function<void(std::string)> onSave;
        std::function<void()> onFocus;
    };

    explicit JournalNotchCard(Fields fields, QWidget* parent = nullptr);

    // New data and actions; the typed text, focus and bar carry over.
    void setFields(Fields fields);
    const Fields& fields() const { return fields_; }
    QString typedText() const;
    QLineEdit* field() const { return field_; }
    // The bar's visible share, 1 down to 0.
    double fraction() const { return fraction_; }
    void setFraction(double fraction);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // In a still picture of the journal the field is a picture and the bar stands still.
    bool stillJournal() const;
    void applyTexts();

    Fields fields_;
    QLabel* question_ = nullptr;
    QPushButton* skip_ = nullptr;
    QLabel* context_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* stillField_ = nullptr;
    QVariantAnimation* countdown_ = nullptr;
    double fraction_ = 1;
    bool counted_ = false;
};

} // namespace bexo
