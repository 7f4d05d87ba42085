/*
 * Draws the row that leads to About and builds the body shown there: a card with the app's name
 * and version, below an updates drawer, a note on who handles updates, or neither. In the drawer,
 * clicks on the two controls go to UpdatesDrawerContent, and the controls show only what they read
 * back from the updater. The updater's change signal queues UpdatesDrawer::refresh, which updates
 * the header and passes the refresh on to both controls. Whether the drawer is open is a flag
 * owned by the caller and shared by pointer, so it must outlive the drawer.
 */
#include "ui/settings/AboutPage.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/AppInfo.h"
#include "app/model/TimerModel.h"
#include "app/settings/AboutContent.h"
#include "app/settings/SettingsTexts.h"
#include "app/updates/AppUpdater.h"
#include "core/design/Accent.h"
#include "ui/cards/MascotArtLibrary.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/TileSwitch.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/devices/notch/NotchPictures.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;
constexpr qreal kRadius = 14;
constexpr qreal kDisabledOpacity = 0.4;

QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

bool darkOf(const QWidget* widget)
{
    return ThemeColors::appearanceOf(widget) == Appearance::dark;
}

QColor cardPaper(const QWidget* widget)
{
    return ThemeColors::tileSoft(C::paperCard, darkOf(widget));
}

// Draws a picture scaled to fit `frame`, placed by `alignment` inside it.
void drawArt(QPainter& painter, const std::string& name, const QRectF& frame, Qt::Alignment alignment)
{
    const auto image = MascotArtLibrary::image(name);
    // A missing picture is skipped, so the rest of the card still draws.
    if (!image) return;
    QSizeF size = image->defaultSize();
    // A picture without a size of its own has no proportions to keep, so it takes the whole frame.
    if (size.isEmpty()) size = frame.size();
    // The picture touches the frame on one axis and `alignment` places it on the other. A 200 by
    // 100 picture in the mascot's 148 by 216 frame becomes 148 by 74 and, aligned to the bottom,
    // starts at y 142.
    size.scale(frame.size(), Qt::KeepAspectRatio);
    QPointF origin = frame.topLeft();
    if (alignment & Qt::AlignHCenter) origin.setX(frame.center().x() - size.width() / 2);
    if (alignment & Qt::AlignRight) origin.setX(frame.right() - size.width());
    if (alignment & Qt::AlignVCenter) origin.setY(frame.center().y() - size.height() / 2);
    if (alignment & Qt::AlignBottom) origin.setY(frame.bottom() - size.height());
    image->render(&painter, QRectF(origin, size));
}

// The drawer's header: "Updates", the summary while closed, the chevron.
class DrawerHeader final : public QAbstractButton {
public:
    // The drawer is borrowed, not owned; it is also the parent in use, so it outlives the header.
    // Painting reads the open state and the summary from it each time, so the drawer has to call
    // update() when either changes.
    DrawerHeader(UpdatesDrawer* drawer, QWidget* parent)
        : QAbstractButton(parent)
        , drawer_(drawer)
    {
        setMinimumHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override { return { 300, 44 }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        p.fillPath(Shapes::roundedRect(bounds, kRadius), cardPaper(this));
        const QFont titleFont = Typefaces::font(DesignTokens::Fonts::text(14, W::semibold, T::body));
        const QString title = t("Updates");
        const qreal titleWidth = TextDrawing::idealWidth(title, titleFont);
        QRectF room = bounds.adjusted(12, 0, -12, 0);
        TextDrawing::drawLine(
            p, QRectF(room.left(), 0, titleWidth + 1, height()), title, titleFont, ThemeColors::color(C::ink, this));
        // The chevron turns over while the drawer is open.
        const qreal chevron = 14;
        const QRectF chevronRect(room.right() - chevron, (height() - chevron) / 2, chevron, chevron);
        p.save();
        if (drawer_->isOpen()) {
            // Moves the origin to the chevron's centre, turns, and moves it back. Turned about the
            // widget's own origin, the chevron would land outside the header.
            p.translate(chevronRect.center());
            p.rotate(180);
            p.translate(-chevronRect.center());
        }
        Icons::draw(p, chevronRect, "chevron.down", 11, W::semibold, ThemeColors::color(C::inkSoft, this));
        p.restore();
        if (!drawer_->isOpen()) {
            const QFont summaryFont = Typefaces::font(DesignTokens::Fonts::text(12, W::medium, T::body));
            const qreal left = room.left() + titleWidth + 8;
            // The summary gets what is left between title and chevron. At 300 wide with a title of
            // 60, it runs from 80 to 266, which is 186 points; a long title would make this
            // negative, hence the floor of zero.
            const QRectF summary(left, 0, std::max<qreal>(0, chevronRect.left() - 8 - left), height());
            TextDrawing::drawLine(p, summary, drawer_->summary(), summaryFont, ThemeColors::color(C::inkSoft, this),
                Qt::AlignRight | Qt::AlignVCenter, 0.85);
        }
    }

private:
    UpdatesDrawer* drawer_;
};

} // namespace

std::string aboutVersion()
{
    return AboutContent::bundleVersion(AppInfo::information());
}

// ---- About entry ---------------------------------------------------------

AboutEntry::AboutEntry(std::string version, QWidget* parent)
    : PressScaleButton(ButtonLabel {}, parent)
    , version_(q(version))
{
    setMinimumHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // The row's text is painted, not held in labels, so a screen reader knows it only through this
    // name.
    setAccessibleName(q(AboutContent::entrySpoken(version)));
}

// Uses the same corner radius as the card filled in paintContent; change the two together.
QPainterPath AboutEntry::hitShape() const
{
    return Shapes::roundedRect(QRectF(rect()), kRadius);
}

void AboutEntry::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::roundedRect(bounds, kRadius), cardPaper(this));
    const QRectF inner = bounds.adjusted(12, 10, -12, -10);
    // The head the notch and the pill wear, scaled to fit 28 by 28.
    const QImage head = NotchPictures::image("BexoNotchHead");
    if (!head.isNull()) {
        // Fits the head into a 28 point square and centres it there: an image of 40 by 80 becomes
        // 14 by 28 and moves 7 points to the right.
        QSizeF size = head.size();
        size.scale(28, 28, Qt::KeepAspectRatio);
        const QRectF frame(inner.left() + (28 - size.width()) / 2, bounds.center().y() - size.height() / 2,
            size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(frame, head);
    }
    // The head's 28 points stay reserved even when its image is missing, so the text keeps its
    // place.
    const qreal textLeft = inner.left() + 28 + 10;
    const qreal chevron = 14;
    const QRectF chevronRect(inner.right() - chevron, bounds.center().y() - chevron / 2, chevron, chevron);
    Icons::draw(painter, chevronRect, "chevron.right", 12, W::bold, ThemeColors::color(C::inkSoft, this));
    const qreal textWidth = std::max<qreal>(0, chevronRect.left() - 8 - textLeft);
    const QFont name = Typefaces::font(DesignTokens::Fonts::text(15, W::semibold, T::body));
    const QFont line = Typefaces::font(DesignTokens::Fonts::text(12, W::semibold, T::body));
    const qreal nameHeight = QFontMetricsF(name).height();
    const qreal lineHeight = QFontMetricsF(line).height();
    // Centres the two lines as one block with a 1 point gap. With heights of 18 and 15 in a row 52
    // high, the block is 34 tall, the name starts at 9 and the version at 28.
    const qreal top = bounds.center().y() - (nameHeight + 1 + lineHeight) / 2;
    TextDrawing::drawLine(
        painter, QRectF(textLeft, top, textWidth, nameHeight), "Bexo", name, ThemeColors::color(C::ink, this));
    TextDrawing::drawLine(painter, QRectF(textLeft, top + nameHeight + 1, textWidth, lineHeight),
        q(AboutContent::versionLine(version_.toStdString())), line, ThemeColors::color(C::inkSoft, this));
}

// ---- cards ---------------------------------------------------------------

AboutBexoTile::AboutBexoTile(std::string version, QWidget* parent)
    : QWidget(parent)
    , version_(q(version))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The mascot is decoration; the cloud is one element.
    setAccessibleName(q(AboutContent::cloudSpoken(version)));
}

// Returns the two lines that paintEvent draws. Painting doesn't go through here, so new wording
// has to be put in both places.
QString AboutBexoTile::cloudText() const
{
    return QStringLiteral("Bexo\n") + q(AboutContent::versionLine(version_.toStdString()));
}

void AboutBexoTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(rect());
    p.fillPath(Shapes::roundedRect(bounds, kRadius), cardPaper(this));
    p.save();
    // Keeps the pictures inside the card's rounded corners; the restore at the end lifts the clip.
    p.setClipPath(Shapes::roundedRect(bounds, kRadius));
    // The mascot, 148 wide, standing on the bottom left.
    drawArt(p, "bexoMoodNonchalant", QRectF(6, 0, 148, height() - 4), Qt::AlignLeft | Qt::AlignBottom);
    // The cloud at the top right, its text kept clear of the tail.
    const QRectF cloud(width() - 8 - kCloudWidth, 8, kCloudWidth, kCloudHeight);
    drawArt(p, "bexoCloudOval", cloud, Qt::AlignCenter);
    // The insets are shares of the cloud's size, so they follow it if the constants change. At 156
    // by about 94 they leave roughly 103 by 55 for the text, shifted up and to the right.
    const QRectF text
        = cloud.adjusted(cloud.width() * 0.20, cloud.height() * 0.08, -cloud.width() * 0.14, -cloud.height() * 0.34);
    const QFont font = Typefaces::font(DesignTokens::Fonts::text(12, W::semibold, T::body));
    // The cloud is white in both appearances: the ink stays dark on it.
    const QColor ink = ThemeColors::color(C::ink, Appearance::light);
    const qreal line = QFontMetricsF(font).height();
    const qreal top = text.center().y() - (2 * line + 1) / 2;
    TextDrawing::drawLine(p, QRectF(text.left(), top, text.width(), line), "Bexo", font, ink, Qt::AlignCenter, 0.8);
    TextDrawing::drawLine(p, QRectF(text.left(), top + line + 1, text.width(), line),
        q(AboutContent::versionLine(version_.toStdString())), font, ink, Qt::AlignCenter, 0.7);
    p.restore();
}

namespace {

// The card background shared by the plain tile, the drawer's body and the package row. It paints
// only the paper; the content is child widgets laid out on top.
class PlainCard final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(Shapes::roundedRect(QRectF(rect()), kRadius), cardPaper(this));
    }
};

} // namespace

AboutPlainTile::AboutPlainTile(std::string version, QWidget* parent)
    : QWidget(parent)
{
    // The tile paints nothing itself: a layout without margins stretches the card over all of it.
    // Qt's parent links own the card, the labels and both layouts.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new PlainCard(this);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(2);
    column->addWidget(
        new KitLabel("Bexo", { DesignTokens::Fonts::text(17, W::semibold, T::body), C::ink, 1, true }, card));
    column->addWidget(new KitLabel(q(AboutContent::versionLine(version)),
        { DesignTokens::Fonts::text(13, W::semibold, T::body), C::inkSoft, 1, true }, card));
    outer->addWidget(card);
    setAccessibleName(q(AboutContent::cloudSpoken(version)));
}

// ---- drawer --------------------------------------------------------------

CheckForUpdatesButton::CheckForUpdatesButton(std::shared_ptr<AppUpdater> updater, QWidget* parent)
    : QAbstractButton(parent)
    , updater_(std::move(updater))
{
    setFixedHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(t("Check for updates"));
    // The button holds a shared pointer to the updater, so the reference passed here stays valid
    // for as long as the button exists.
    connect(this, &QAbstractButton::clicked, this, [this] { UpdatesDrawerContent::check(*updater_); });
    refresh();
}

// The button doesn't listen to the updater. Whoever shows it must call this after a change, as
// UpdatesDrawer::refresh does.
void CheckForUpdatesButton::refresh()
{
    setEnabled(UpdatesDrawerContent::checkEnabled(updater_->updatesEnabled(), updater_->canCheckForUpdates.get()));
    const auto hint = UpdatesDrawerContent::checkHint(updater_->updatesEnabled());
    // Without a hint both texts are set to empty, so one from an earlier state doesn't linger.
    setAccessibleDescription(hint ? q(*hint) : QString());
    setToolTip(hint ? q(*hint) : QString());
    // Reads the enabled state set at the top of this method, so it has to come after it.
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void CheckForUpdatesButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) p.setOpacity(kDisabledOpacity);
    TextDrawing::drawLine(p, QRectF(rect()), t("Check for updates"),
        Typefaces::font(DesignTokens::Fonts::text(15, W::semibold, T::body)), ThemeColors::color(C::inkSoft, this),
        Qt::AlignCenter);
}

InstallUpdatesToggle::InstallUpdatesToggle(std::shared_ptr<AppUpdater> updater, Tint accent, QWidget* parent)
    : QAbstractButton(parent)
    , updater_(std::move(updater))
{
    setMinimumHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(8);
    title_ = new KitLabel(t("Install updates automatically"),
        { DesignTokens::Fonts::text(15, W::semibold, T::body), C::inkSoft, 2, false, 0.8 }, this);
    // The title and the switch let the mouse through to the row, which makes the whole row one
    // button. Otherwise a press on the switch would reach the switch and not the row's click
    // handler.
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(title_, 1, Qt::AlignVCenter);
    switch_ = new TileSwitch(updater_->controller().automaticallyDownloadsUpdates(), accent, this);
    switch_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    setAccessibleName(t("Install updates automatically"));
    // The click leaves the switch as it is. Its position comes from the controller in refresh, so
    // it can't show a choice the controller didn't take.
    connect(this, &QAbstractButton::clicked, this, [this] { UpdatesDrawerContent::toggleInstall(*updater_); });
    refresh();
}

// Depends on the start error and on automatic checks as well as on updates being enabled, so
// refresh has to run again when one of them changes.
bool InstallUpdatesToggle::available() const
{
    return UpdatesDrawerContent::installAvailable(
        updater_->updatesEnabled(), updater_->startError.get(), updater_->controller().automaticallyChecksForUpdates());
}

void InstallUpdatesToggle::refresh()
{
    setEnabled(available());
    const bool on = updater_->controller().automaticallyDownloadsUpdates();
    switch_->setOn(on);
    KitAccessibility::setToggle(this, on);
    KitAccessibility::setValue(this, t(on ? "On" : "Off"));
    // Disabled, the whole row, switch included, is drawn at 40 %.
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    // The effect is made on the first refresh and reused later; setGraphicsEffect hands its
    // ownership to the row. An opacity set on a painter in paintEvent wouldn't do, as it doesn't
    // reach child widgets.
    if (!dim) {
        dim = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(dim);
    }
    dim->setOpacity(kDisabledOpacity);
    // The opacity stays at 40 %, and the effect is switched on only while the row is disabled. An
    // enabled row is drawn without it.
    dim->setEnabled(!isEnabled());
    update();
}

// QAbstractButton leaves paintEvent pure virtual, so the row needs an override even with nothing
// to paint.
void InstallUpdatesToggle::paintEvent(QPaintEvent*)
{
    // The title and the switch draw themselves.
}

// The link to the updater's change signal, and whether a refresh is already waiting in the event
// loop.
struct UpdatesDrawer::Watch {
    Subscription subscription;
    bool queued = false;
};

// `isOpen` may be null: the drawer then counts as closed and toggle does nothing. The parts are
// built before the last call to refresh, which uses the header, the body and both controls without
// checking for null.
UpdatesDrawer::UpdatesDrawer(std::shared_ptr<AppUpdater> updater, bool* isOpen, Tint accent,
    std::function<void()> onRelayout, QWidget* parent)
    : QWidget(parent)
    , updater_(std::move(updater))
    , isOpen_(isOpen)
    , accent_(accent)
    , onRelayout_(std::move(onRelayout))
    , watch_(std::make_unique<Watch>())
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    header_ = new DrawerHeader(this, this);
    connect(header_, &QAbstractButton::clicked, this, [this] { toggle(); });
    column->addWidget(header_);
    body_ = new PlainCard(this);
    auto* inside = new QVBoxLayout(body_);
    inside->setContentsMargins(12, 12, 12, 12);
    inside->setSpacing(8);
    check_ = new CheckForUpdatesButton(updater_, body_);
    inside->addWidget(check_);
    install_ = new InstallUpdatesToggle(updater_, accent_, body_);
    inside->addWidget(install_);
    column->addWidget(body_);
    // Waits for the event loop before refreshing, so the updater is read after the code that
    // signalled has finished. Three signals in a row give one refresh.
    watch_->subscription = updater_->objectWillChange.connect([this] {
        if (watch_->queued) return;
        watch_->queued = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the refresh, so a signal raised during it queues another instead of
            // being lost.
            watch_->queued = false;
            refresh();
        });
    });
    refresh();
}

// Defined here, where Watch is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
UpdatesDrawer::~UpdatesDrawer() = default;

QString UpdatesDrawer::summary() const
{
    return q(UpdatesDrawerContent::summary(updater_->controller().automaticallyDownloadsUpdates()));
}

void UpdatesDrawer::toggle()
{
    if (!isOpen_) return;
    *isOpen_ = !*isOpen_;
    // Follows the flip, because refresh shows or hides the body by the flag's new value.
    refresh();
    if (*isOpen_ && isVisible() && !DrawPreferences::reduceMotion(this)) {
        // The controls unfold over 0.2 s (ease-in-out); at once with reduced motion.
        const int to = body_->sizeHint().height();
        // Only opening is animated; on closing, refresh has already hidden the body. The body's
        // maximum height runs from 0 to its size hint, so a body of 120 stands at 60 after 0.1 s.
        auto* motion = new QVariantAnimation(body_);
        motion->setStartValue(0);
        motion->setEndValue(to);
        motion->setDuration(200);
        motion->setEasingCurve(QEasingCurve::InOutQuad);
        // Set before the animation starts, so the body isn't laid out at full height first.
        body_->setMaximumHeight(0);
        QWidget* body = body_;
        connect(motion, &QVariantAnimation::valueChanged, body,
            [body](const QVariant& value) { body->setMaximumHeight(value.toInt()); });
        // Lifts the limit at the end, so the body can still grow later, for instance when a label
        // needs another line.
        connect(motion, &QVariantAnimation::finished, body, [body] { body->setMaximumHeight(QWIDGETSIZE_MAX); });
        motion->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // Called for opening and closing alike, once the body's visibility is set. While unfolding,
    // the body is still held to a small height at this point.
    if (onRelayout_) onRelayout_();
}

// Takes everything from the open flag and the updater and keeps no copy, so it can be called at
// any time and repeated without harm.
void UpdatesDrawer::refresh()
{
    const bool open = isOpen();
    const bool downloads = updater_->controller().automaticallyDownloadsUpdates();
    header_->setAccessibleName(q(UpdatesDrawerContent::spoken(downloads)));
    KitAccessibility::setValue(header_, q(UpdatesDrawerContent::spokenValue(open)));
    header_->update();
    body_->setVisible(open);
    check_->refresh();
    install_->refresh();
}

// ---- body ----------------------------------------------------------------

namespace {

// "Updates" and who keeps Bexo up to date: a card with nothing to choose.
QWidget* packageUpdatesRow(QWidget* parent)
{
    auto* card = new PlainCard(parent);
    // AboutBody keeps no pointer to this row and its drawer() stays null, so the object name is
    // the way to find it.
    card->setObjectName("packageUpdates");
    card->setMinimumHeight(44);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    row->addWidget(new KitLabel(t("Updates"), { DesignTokens::Fonts::text(14, W::semibold, T::body), C::ink, 1 }, card),
        0, Qt::AlignVCenter);
    const std::string line = UpdatesDrawerContent::packageManagerLine();
    // The stretch of 1 gives this line the width the title leaves, on up to two lines.
    row->addWidget(new KitLabel(q(line), { DesignTokens::Fonts::text(12, W::medium, T::body), C::inkSoft, 2 }, card), 1,
        Qt::AlignVCenter);
    card->setAccessibleName(t("Updates") + ", " + q(line));
    return card;
}

} // namespace

AboutBody::AboutBody(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent)
    : QWidget(parent)
{
    // The settings pages' own margins, under their header.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 4, 18, 12);
    column->setSpacing(12);
    const std::string version = aboutVersion();
    // Tested first, because the next branch asks only whether there is an updater. The drawer
    // therefore stays null in two cases: without an updater, and with one whose drawer isn't to be
    // shown.
    if (hooks.updater && !UpdatesDrawerContent::drawerShown(hooks.updater->updatesEnabled())) {
        column->addSpacing(4);
        column->addWidget(packageUpdatesRow(this));
    } else if (hooks.updater) {
        drawer_ = new UpdatesDrawer(
            hooks.updater, hooks.drawerOpen, ThemeColors::accent(model->settings().accent.get()), hooks.relayout, this);
        column->addSpacing(4);
        column->addWidget(drawer_);
    } else {
        column->addSpacing(4);
    }
    // Read once, while the body is built; a later change of the setting doesn't swap the card in
    // this body.
    if (model->settings().showBexo.get())
        card_ = new AboutBexoTile(version, this);
    else
        card_ = new AboutPlainTile(version, this);
    column->addWidget(card_);
    // Takes the spare height below the card, so the content stays at the top of a tall page.
    column->addStretch(1);
}

} // namespace bexo
