#pragma once
// The paper capsule a settings field's text sits on, in the kit's soft
// paper tone of the appearance it is drawn in.

#include <QWidget>

namespace bexo {

class PaperCapsule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bexo
