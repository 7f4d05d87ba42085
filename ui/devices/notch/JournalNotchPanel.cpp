/*
 * Turns the journal link's state into a shown or hidden window. refresh() reads the pending
 * reflection, packs it with three callbacks into the card's fields, then fills, sizes and places
 * the window. A change of the link or of the settings queues another refresh, and the callbacks
 * write back to the same link. The constructor does not refresh by itself, so the window waits for
 * a change or an outside call.
 */
#include "ui/devices/notch/JournalNotchPanel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "app/model/TimerModel.h"
#include "core/text/TextLookup.h"
#include "ui/design/ThemeColors.h"
#include "ui/devices/notch/JournalNotchCard.h"

namespace bexo {

JournalNotchPanel::JournalNotchPanel(TimerModel& model, ScreenFrame screen, QObject* parent)
    : QObject(parent)
    , model_(model)
    , screen_(std::move(screen))
{
    if (!screen_)
        screen_ = []() -> std::optional<QRect> {
            if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry();
            return std::nullopt;
        };
    // The card shows the journal link's reflection in the settings' accent;
    // each refreshes after its change has been applied.
    const auto later = [this] { QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection); };
    // Queued with this panel as the context object: Qt drops a pending refresh if the panel is
    // destroyed first.
    linkWatch_ = model_.journalLink().willChange.connect(later);
    settingsWatch_ = model_.settings().willChange.connect(later);
}

JournalNotchPanel::~JournalNotchPanel() = default;

void JournalNotchPanel::refresh()
{
    const auto& pending = model_.journalLink().reflection.get();
    if (!model_.journalLink().usesNotch.get() || !pending) {
        if (window_) window_->hide();
        return;
    }
    // `lifetime_` is the last member and so destroyed before the window. A callback that fires
    // while the card is torn down finds it gone and leaves the panel alone.
    std::weak_ptr<int> alive = lifetime_;
    JournalNotchCard::Fields fields;
    fields.entry = *pending;
    fields.accent = ThemeColors::accent(model_.settings().accent.get());
    fields.language = std::string(languageCode(TextTables::currentLanguage()));
    fields.onSkip = [this, alive] {
        if (alive.lock()) model_.journalLink().dismissReflection(std::nullopt);
    };
    fields.onSave = [this, alive](std::string text) {
        if (alive.lock()) model_.journalLink().dismissReflection(std::move(text));
    };
    fields.onFocus = [this, alive] {
        if (!alive.lock()) return;
        model_.journalLink().engaged = true;
        model_.journalLink().closing.cancel();
    };

    if (card_) {
        card_->setFields(std::move(fields));
    } else {
        // Frameless, above the others, shown without taking the focus; the
        // field still takes the keyboard when it is clicked.
        window_ = std::make_unique<QWidget>(
            nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
        window_->setAttribute(Qt::WA_TranslucentBackground);
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The window owns the card as its Qt parent. The raw `card_` stays valid because the
        // window is kept and only hidden.
        card_ = new JournalNotchCard(std::move(fields), window_.get());
        layout->addWidget(card_);
    }
    // Measured again each time, as new fields can change the card's size. A 360 wide card on a
    // 1920 wide screen starting at 0 lands at x = 780; without a screen frame the window stays
    // where it was.
    const QSize size = card_->sizeHint();
    window_->resize(size);
    if (const auto frame = screen_())
        window_->move(frame->x() + (frame->width() - size.width()) / 2, frame->y());
    window_->show();
    window_->raise();
}

} // namespace bexo
