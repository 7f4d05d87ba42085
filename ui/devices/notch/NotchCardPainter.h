#pragma once
// One notch card, laid out and painted on the black shape: the mascot
// header (a speech cloud over the remark's picture, or the Pomodoro phase
// picture), the name, the time or "Done", and the 52 × 36 buttons. The
// layout is worked out once per paint and also gives the card's height
// for the panel.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QRectF>
#include <QStringList>

#include "app/devices/notch/NotchCardText.h"
#include "core/mascot/MascotLine.h"

class QPainter;

namespace bexo {

struct NotchCardPainter {
    NotchCardPainter() = delete;

    static constexpr qreal width = 360;
    static constexpr qreal padding = 16;

    struct Card {
        std::shared_ptr<Timer> slot;
        bool done = false;
        std::optional<MascotRemark> remark;
        bool showBexo = false;
        bool softCoral = true;
    };

    struct Layout {
        qreal height = 0;
        std::optional<QString> cloudText;
        QRectF cloud;
        QImage picture;
        QRectF pictureRect;
        QStringList nameLines;
        QRectF name;
        QString time;
        QRectF timeRect;
        // The upper part (header, name, time): a click there is the body's.
        QRectF upper;
        std::vector<NotchCardText::Button> buttons;
        std::vector<QRectF> buttonRects;
    };

    // The card with its top at `top`.
    static Layout layout(const Card& card, qreal top = 0);
    static void paint(QPainter& painter, const Card& card, const Layout& layout);
};

} // namespace bexo
