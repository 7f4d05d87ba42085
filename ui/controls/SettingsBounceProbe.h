#pragma once
// Reports how far the settings page has scrolled: placed in the page's
// content, it watches the enclosing scroll area while it is shown and calls
// `onTravel` with the signed distance the offset moved (see BounceTravel).

#include <functional>

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "app/controls/BounceTravel.h"

class QAbstractScrollArea;

namespace bexo {

class SettingsBounceProbe : public QWidget {
    Q_OBJECT
public:
    using Travel = std::function<void(double)>;

    explicit SettingsBounceProbe(Travel onTravel, QWidget* parent = nullptr);
    ~SettingsBounceProbe() override;

    void setOnTravel(Travel onTravel) { onTravel_ = std::move(onTravel); }
    bool observing() const { return bool(connection_); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void observe();
    void forget();
    void offsetChanged();

    Travel onTravel_;
    BounceTravel travel_;
    QPointer<QAbstractScrollArea> area_;
    QMetaObject::Connection connection_;
};

} // namespace bexo
