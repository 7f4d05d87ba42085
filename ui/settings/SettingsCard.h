#pragma once
// The settings pages' rounded card: a continuous rounded rectangle of a
// swatch (card paper unless told) behind whatever layout it holds, and the
// hairline between rows.

#include <QWidget>

#include "core/design/DesignTokens.h"

namespace bexo {

class SettingsCard : public QWidget {
    Q_OBJECT
public:
    explicit SettingsCard(QWidget* parent = nullptr, DesignTokens::Swatch fill = DesignTokens::Swatches::paperCard,
        qreal radius = 14);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    DesignTokens::Swatch fill_;
    qreal radius_;
};

// A 1-point line of a swatch at some opacity, full width.
class SettingsHairline : public QWidget {
    Q_OBJECT
public:
    SettingsHairline(DesignTokens::Swatch swatch, qreal opacity, QWidget* parent = nullptr);
    // White at an opacity, whatever the appearance.
    static SettingsHairline* white(qreal opacity, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    DesignTokens::Swatch swatch_;
    qreal opacity_;
};

} // namespace bexo
