#pragma once
// A named mascot picture of the journal, scaled to fit its frame: our own
// art file (PNG or SVG, through the art-file lookup), else the smiling-face
// symbol at its natural size. The file is looked up when the view is built.

#include <memory>
#include <string>

#include <QImage>
#include <QWidget>

class QSvgRenderer;

namespace bexo {

class JournalArtView final : public QWidget {
    Q_OBJECT
public:
    explicit JournalArtView(const std::string& name, QWidget* parent = nullptr);

    // Whether a picture was found (else the symbol draws).
    bool hasPicture() const { return !image_.isNull() || svg_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    std::shared_ptr<QSvgRenderer> svg_;
};

// The view of a named mascot picture, as the journal views place it.
JournalArtView* computerArt(const std::string& name, QWidget* parent = nullptr);

} // namespace bexo
