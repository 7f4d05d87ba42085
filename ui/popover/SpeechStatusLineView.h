#pragma once
// The composer's speech status line: why speaking into the field cannot
// work right now, with "Open Settings" or "Dismiss" where the user can act.
// Hidden while no line applies.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/popover/SpeechStatusLine.h"

class QAbstractButton;

namespace bexo {

class KitLabel;

class SpeechStatusLineView final : public QWidget {
    Q_OBJECT
public:
    using Press = std::function<void(SpeechStatusLine::Kind, SpeechStatusLine::Button)>;

    SpeechStatusLineView(Press press, QWidget* parent = nullptr);

    // Shows the line, or hides the view for none; the same line again
    // changes nothing.
    void present(const std::optional<SpeechStatusLine>& line);
    const std::optional<SpeechStatusLine>& line() const { return line_; }
    // The line's buttons, in order.
    std::vector<QAbstractButton*> buttons() const;

private:
    void rebuild();

    Press press_;
    std::optional<SpeechStatusLine> line_;
    QWidget* body_ = nullptr;
};

} // namespace bexo
