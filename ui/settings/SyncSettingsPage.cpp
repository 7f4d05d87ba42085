/*
 * Lets the user pick a folder, a WebDAV address or no sync at all, and hands the result to a
 * SyncSetup. The page keeps two states apart: `choice_` is what the picker shows and decides which
 * fields are visible, while the setup's stored location is what is in force and decides the status
 * line and the Sync now button. `save` carries the first over to the second. Choosing Off saves at
 * once; the other two wait for Save or the Return key. Status is read from the setup each time, on
 * its change signal, on a timer and whenever the page appears.
 */
#include "ui/settings/SyncSettingsPage.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/settings/MemorySyncSetup.h"
#include "app/settings/SettingsTexts.h"
#include "app/settings/SyncSetup.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/PaperCapsule.h"
#include "ui/controls/ControlRow.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/PillButton.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/SectionBox.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

const DesignTokens::FontRole kFieldFont = DesignTokens::Fonts::text(13, DesignTokens::Weight::medium, DesignTokens::TextStyle::body);
const DesignTokens::FontRole kTitleFont = DesignTokens::Fonts::text(13, DesignTokens::Weight::medium, DesignTokens::TextStyle::body);
constexpr int kFieldHeight = 32;

QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

// A title over a full-width field in its capsule.
QWidget* fieldRow(const QString& title, QLineEdit*& edit, QWidget* extra = nullptr)
{
    // Returns the row and hands the new field back through `edit`, which is how `folder_`,
    // `address_` and `password_` get their values. The constructor must not use them before their
    // row is built.
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(6);
    auto* name = new KitLabel(title, { kTitleFont, C::ink, 1 });
    // The field below carries the same title as its accessible name, so a screen reader would
    // otherwise read it twice.
    KitAccessibility::hide(name);
    column->addWidget(name);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    auto* capsule = new PaperCapsule(row);
    capsule->setFixedHeight(kFieldHeight);
    auto* inside = new QHBoxLayout(capsule);
    inside->setContentsMargins(12, 0, 12, 0);
    edit = new QLineEdit(capsule);
    edit->setFrame(false);
    edit->setFont(Typefaces::font(kFieldFont));
    edit->setAccessibleName(title);
    QPalette palette = edit->palette();
    // The capsule draws the background, and the field's own base colour would cover it.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, ThemeColors::color(C::ink, row));
    palette.setColor(QPalette::PlaceholderText, ThemeColors::color(C::inkSoft, row));
    edit->setPalette(palette);
    edit->setAutoFillBackground(false);
    // A pasted path or address has a bound, as every outside text.
    edit->setMaxLength(2000);
    inside->addWidget(edit);
    line->addWidget(capsule, 1);
    if (extra) line->addWidget(extra, 0, Qt::AlignVCenter);
    column->addLayout(line);
    return row;
}

std::size_t indexOf(SyncChoice choice)
{
    // Must match the segment order in the constructor and the reverse mapping in the picker's
    // callback. The return after the switch covers a value outside the enum.
    switch (choice) {
    case SyncChoice::off: return 0;
    case SyncChoice::folder: return 1;
    case SyncChoice::webDav: return 2;
    }
    return 0;
}

} // namespace

SyncSettingsPage::SyncSettingsPage(SyncSetup* setup, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("syncPage");
    // A setup passed in comes first, then the running one, and last an in-memory one that the page
    // owns. After this `setup_` is not null, and the methods below use it without a test.
    setup_ = setup ? setup : SyncSetup::running();
    if (!setup_) {
        ownSetup_ = std::make_unique<MemorySyncSetup>();
        setup_ = ownSetup_.get();
    }
    // The stored location alone tells which kind of sync is in use; further down it also fills the
    // one field that fits, and the other starts without text.
    const std::string stored = setup_->storedLocation();
    choice_ = SyncSettings::choiceOf(stored);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* section = new SectionBox(std::nullopt,
        t("Quick timers, Pomodoro settings and the journal meet your other computers in a folder that a sync tool "
          "shares, or in a WebDAV folder (Nextcloud, ownCloud). The password stays in your keyring."),
        this);
    footer_ = section->footerLabel();
    // A segment is a third of the picker: its "Off" is the short one.
    const QString off = QString::fromStdString(localized(inContext("sync", "Off")));
    picker_ = new SegmentedControl({ off, t("Folder"), t("WebDAV") }, indexOf(choice_), [this](std::size_t index) {
        choose(index == 0 ? SyncChoice::off : index == 1 ? SyncChoice::folder : SyncChoice::webDav);
    });
    section->addRow(new ControlRow("arrow.triangle.2.circlepath", C::paperCard, t("Sync through"), std::nullopt,
        picker_));

    auto* chooseButton = new PillButton(t("Choose…"), PillButton::Style::outline, 30);
    chooseButton->setObjectName("chooseFolder");
    chooseButton->setFixedWidth(96);
    connect(chooseButton, &QAbstractButton::clicked, this, [this] { chooseFolder(); });
    folderRow_ = fieldRow(t("Folder"), folder_, chooseButton);
    folder_->setPlaceholderText("/home/…/Sync");
    addressRow_ = fieldRow(t("Address"), address_);
    address_->setPlaceholderText("https://name@cloud.example.org/remote.php/dav/files/name/Bexo/");
    passwordRow_ = fieldRow(t("Password"), password_);
    // Typed, never shown, never kept here: it goes to the keyring.
    password_->setEchoMode(QLineEdit::Password);
    // Asks input methods not to suggest or remember what is typed here.
    password_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    if (choice_ == SyncChoice::folder) folder_->setText(QString::fromStdString(stored));
    if (choice_ == SyncChoice::webDav) address_->setText(QString::fromStdString(stored));
    for (QLineEdit* edit : { folder_, address_, password_ })
        connect(edit, &QLineEdit::returnPressed, this, [this] { save(); });
    section->addRow(folderRow_);
    section->addRow(addressRow_);
    section->addRow(passwordRow_);

    // One line for whatever `apply` refuses; `showProblem` hides the row when there is nothing to
    // say.
    problem_ = new KitLabel(QString(), { DesignTokens::Fonts::text(12, DesignTokens::Weight::medium,
                                              DesignTokens::TextStyle::body), C::coralInk, 0 });
    problem_->setObjectName("syncProblem");
    section->addRow(problem_);

    buttons_ = new QWidget;
    auto* line = new QHBoxLayout(buttons_);
    line->setContentsMargins(0, 8, 0, 8);
    line->setSpacing(8);
    auto* saveButton = new PillButton(t("Save"), PillButton::Style::ink, 32);
    saveButton->setObjectName("saveSync");
    connect(saveButton, &QAbstractButton::clicked, this, [this] { save(); });
    line->addWidget(saveButton, 1);
    section->addRow(buttons_);
    column->addWidget(section);

    auto* statusSection = new SectionBox(std::nullopt, std::nullopt, this);
    auto* statusRow = new QWidget;
    auto* statusLine = new QHBoxLayout(statusRow);
    statusLine->setContentsMargins(0, 8, 0, 8);
    statusLine->setSpacing(10);
    status_ = new KitLabel(QString(), { kFieldFont, C::inkSoft, 0 });
    status_->setObjectName("syncStatus");
    statusLine->addWidget(status_, 1, Qt::AlignVCenter);
    auto* now = new PillButton(t("Sync now"), PillButton::Style::outline, 30);
    syncNow_ = now;
    now->setObjectName("syncNow");
    now->setFixedWidth(120);
    connect(now, &QAbstractButton::clicked, this, [this] {
        if (setup_) setup_->syncNow();
    });
    statusLine->addWidget(now, 0, Qt::AlignVCenter);
    statusSection->addRow(statusRow);
    column->addWidget(statusSection);

    // Refreshes the status every 30 seconds even if the setup reports no change. It is not started
    // here: `showEvent` starts it and `hideEvent` stops it, so a hidden page does no periodic
    // work.
    ago_ = new QTimer(this);
    ago_->setInterval(30000);
    connect(ago_, &QTimer::timeout, this, [this] { showStatus(); });
    // Both callbacks capture `this`, so the page holds their subscriptions as members.
    subscription_ = setup_->changed.connect([this] { showStatus(); });
    // Kept by the keyring: the field forgets it. Refused, it stays typed
    // for the next Save, and is never written anywhere else.
    keptSubscription_ = setup_->passwordKept.connect([this] { password_->clear(); });
    // These come last because they use the rows, labels and buttons made above. The rows also have
    // to sit in their section first, since showing a widget without a parent would open it as a
    // window.
    showProblem(std::nullopt);
    showChoice();
    showStatus();
}

// Defined here, where the setup headers are included, because a unique_ptr needs the complete type
// to delete its object.
SyncSettingsPage::~SyncSettingsPage() = default;

void SyncSettingsPage::choose(SyncChoice choice)
{
    // Folder and WebDAV change only the page. After a switch from Folder to WebDAV the address
    // field appears, but the setup goes on with the stored folder until Save.
    choice_ = choice;
    picker_->setSelection(indexOf(choice));
    showProblem(std::nullopt);
    showChoice();
    // Off needs nothing typed: it takes effect at once. Local data stays,
    // and the files at the old place are left as they are.
    if (choice == SyncChoice::off) save();
}

void SyncSettingsPage::save()
{
    const std::string password = password_->text().toStdString();
    // Both locations are passed and `choice_` says which one counts. A hidden field keeps its
    // text, so the password is held back unless WebDAV is chosen: one typed before a switch to
    // Folder is not handed over. The result is a problem line or nothing, and nothing clears an
    // older problem.
    const auto refused = setup_->apply(choice_, folder_->text().toStdString(), address_->text().toStdString(),
        choice_ == SyncChoice::webDav ? password : std::string());
    showProblem(refused);
    // The stored location may have changed, and with it the visibility of Sync now.
    showStatus();
}

// Shared by all pages and empty by default. When set, it replaces the folder dialog and gets the
// parent, the title and the start folder; an empty result means cancelled, as with the dialog.
std::function<QString(QWidget*, const QString&, const QString&)> SyncSettingsPage::folderChooser;

void SyncSettingsPage::chooseFolder()
{
    const QString start = QString::fromStdString(
        SyncSettings::chooserStart(folder_->text().toStdString(), QDir::homePath().toStdString()));
    // The desktop's own chooser (through its portal where there is one).
    const QString picked = folderChooser ? folderChooser(this, t("Choose…"), start)
                                         : QFileDialog::getExistingDirectory(this, t("Choose…"), start);
    // A cancelled dialog leaves the typed folder and any problem line as they were.
    if (picked.isEmpty()) return;
    // The choice waits for Save, as a typed folder does.
    folder_->setText(picked);
    showProblem(std::nullopt);
}

void SyncSettingsPage::showChoice()
{
    // Only visibility changes, so text typed for one choice is still there after switching away
    // and back. Off hides the Save button because `choose` has already saved.
    folderRow_->setVisible(choice_ == SyncChoice::folder);
    addressRow_->setVisible(choice_ == SyncChoice::webDav);
    passwordRow_->setVisible(choice_ == SyncChoice::webDav);
    buttons_->setVisible(choice_ != SyncChoice::off);
}

void SyncSettingsPage::showStatus()
{
    status_->setText(QString::fromStdString(SyncSettings::statusText(setup_->status())));
    // The accessible name is set from the text just shown, so both change together.
    status_->setAccessibleName(status_->text());
    // With no place stored there is nothing to sync now.
    syncNow_->setVisible(SyncSettings::choiceOf(setup_->storedLocation()) != SyncChoice::off);
}

void SyncSettingsPage::showProblem(const std::optional<std::string>& line)
{
    problem_->setText(line ? QString::fromStdString(*line) : QString());
    // An empty label would still take up a row, so without a problem it is hidden.
    problem_->setVisible(line.has_value());
}

void SyncSettingsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The timer stood still while the page was hidden, so the text may be old; it is renewed now
    // rather than at the first tick 30 seconds later.
    showStatus();
    ago_->start();
}

void SyncSettingsPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only the timer stops; the setup's change signal still updates the hidden page.
    ago_->stop();
}

} // namespace bexo
