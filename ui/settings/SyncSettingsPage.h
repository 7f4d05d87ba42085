#pragma once
// The Sync sub-page: where this computer meets the user's others (off, a
// shared folder, a WebDAV address with its password), the status line, and
// Sync now. Its texts and checks come from SyncSettings; what it chooses
// goes to the sync set-up, which moves sync at once.

#include <functional>
#include <memory>

#include <QWidget>

#include "app/settings/SyncSettings.h"
#include "core/foundation/Signal.h"

class QLineEdit;
class QTimer;

namespace bexo {

class KitLabel;
class SegmentedControl;
class SyncSetup;

class SyncSettingsPage : public QWidget {
    Q_OBJECT
public:
    // None: the app's own set-up, or one that only remembers.
    explicit SyncSettingsPage(SyncSetup* setup = nullptr, QWidget* parent = nullptr);
    ~SyncSettingsPage() override;

    QLineEdit* folderField() const { return folder_; }
    QLineEdit* addressField() const { return address_; }
    QLineEdit* passwordField() const { return password_; }
    KitLabel* statusLine() const { return status_; }
    KitLabel* problemLine() const { return problem_; }
    // The note under the choice that says what travels.
    KitLabel* footerLine() const { return footer_; }
    SegmentedControl* picker() const { return picker_; }
    SyncChoice choice() const { return choice_; }

    // Stands in for the desktop's folder chooser when set (tests): takes the
    // parent, the title and the folder it opens in; answers the folder picked.
    static std::function<QString(QWidget*, const QString&, const QString&)> folderChooser;

    // Takes what the fields hold for the shown choice.
    void save();
    void choose(SyncChoice choice);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void chooseFolder();
    void showChoice();
    void showStatus();
    void showProblem(const std::optional<std::string>& line);

    std::unique_ptr<SyncSetup> ownSetup_;
    SyncSetup* setup_ = nullptr;
    SyncChoice choice_ = SyncChoice::off;
    SegmentedControl* picker_ = nullptr;
    QWidget* folderRow_ = nullptr;
    QWidget* addressRow_ = nullptr;
    QWidget* passwordRow_ = nullptr;
    QWidget* buttons_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* password_ = nullptr;
    KitLabel* problem_ = nullptr;
    KitLabel* status_ = nullptr;
    KitLabel* footer_ = nullptr;
    QWidget* syncNow_ = nullptr;
    QTimer* ago_ = nullptr; // "2 minutes ago" moves on while the page shows
    Subscription subscription_;
    Subscription keptSubscription_;
};

} // namespace bexo
