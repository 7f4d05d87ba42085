#pragma once
// The confirm step after a rope pull: the smile and the pulled length, a
// name field, then Start and Cancel. 272 points wide. Return starts,
// Escape cancels; Start starts the pulled timer, and when nothing starts
// the step takes the cancel path.

#include <functional>
#include <memory>

#include <optional>

#include <QLineEdit>
#include <QWidget>

#include "app/model/TimerModel.h"
#include "core/design/DesignTokens.h"

namespace bexo {

// The confirm step's name field: no frame, the system font at 14 heavy,
// its text and placeholder in the colours of the scheme it is drawn in.
class ConfirmNameField final : public QLineEdit {
    Q_OBJECT
public:
    explicit ConfirmNameField(QWidget* parent = nullptr);
    // Takes the colours of the current scheme when it changed.
    void followAppearance();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Appearance> colouredFor_;
};

class ConfirmReleaseView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 272;

    ConfirmReleaseView(double seconds, std::shared_ptr<TimerModel> model, std::function<void()> onStart,
        std::function<void()> onCancel, QWidget* parent = nullptr);

    ConfirmNameField* nameField() const { return name_; }
    void start();
    void cancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<TimerModel> model_;
    std::function<void()> onStart_;
    std::function<void()> onCancel_;
    ConfirmNameField* name_;
};

} // namespace bexo
