#pragma once
// One still picture of the mascot, stretched to the widget; nothing is
// drawn when the picture is missing. Hidden from assistive technology.

#include <string>

#include <QWidget>

namespace bexo {

class MascotStillView : public QWidget {
    Q_OBJECT
public:
    explicit MascotStillView(std::string name, QWidget* parent = nullptr);

    void setName(std::string name);
    const std::string& name() const { return name_; }
    // Whether the picture of the current name was found.
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string name_;
};

} // namespace bexo
