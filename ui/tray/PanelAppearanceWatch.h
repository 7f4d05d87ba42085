#pragma once
// Tells the status item when the desktop switches between light and dark:
// the desktop portal's color-scheme setting when it changes, and Qt's
// palette otherwise. The status item then redraws with the other tint.
// Xfce's panel says for itself whether it is dark (XfcePanelWatch): where
// it does, that is what the icon sits on, whatever the desktop's look.

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

namespace bexo {

class PanelAppearanceWatch : public QObject {
    Q_OBJECT
public:
    explicit PanelAppearanceWatch(QObject* parent = nullptr);
    ~PanelAppearanceWatch() override;

    std::function<void()> onChange = [] {};

    // Whether the bar under the icon is dark: the panel's own word where it
    // gives one, else the desktop's appearance.
    bool barIsDark() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<class XfcePanelWatch> xfcePanel_;
};

} // namespace bexo
