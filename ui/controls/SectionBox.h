#pragma once
// A settings section: an optional heading, a rounded card holding the rows
// and an optional footnote. An empty title or footer is still drawn; only an
// absent one is left out.

#include <optional>

#include <QWidget>

namespace bexo {

class CardLayout;
class KitLabel;

class SectionBox : public QWidget {
    Q_OBJECT
public:
    SectionBox(std::optional<QString> title, std::optional<QString> footer, QWidget* parent = nullptr);

    // Rows go into the card, top to bottom.
    void addRow(QWidget* row);
    QWidget* card() const { return card_; }
    KitLabel* titleLabel() const { return title_; }
    KitLabel* footerLabel() const { return footer_; }

    static constexpr int spacing = 6;
    static constexpr int cardRadius = 16;
    static constexpr int cardHorizontalPadding = 12;
    static constexpr int cardVerticalPadding = 4;

private:
    KitLabel* title_ = nullptr;
    QWidget* card_ = nullptr;
    CardLayout* cardLayout_ = nullptr;
    KitLabel* footer_ = nullptr;
};

} // namespace bexo
