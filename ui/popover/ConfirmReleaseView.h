#pragma once
// The confirm step after a rope pull: the smile and the pulled length, a
// name field, then Start and Cancel. 272 points wide. Return starts,
// Escape cancels; Start starts the pulled timer, and when nothing starts
// the step takes the cancel path.

#include <functional>
#include <memory>

#include <QWidget>

#include "app/model/TimerModel.h"

class QLineEdit;

namespace bexo {

class ConfirmReleaseView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 272;

    ConfirmReleaseView(double seconds, std::shared_ptr<TimerModel> model, std::function<void()> onStart,
        std::function<void()> onCancel, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    void start();
    void cancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<TimerModel> model_;
    std::function<void()> onStart_;
    std::function<void()> onCancel_;
    QLineEdit* name_;
};

} // namespace bexo
