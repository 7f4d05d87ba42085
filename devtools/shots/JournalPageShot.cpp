/*
 * Renders journal views to PNG files, one for each language and kind. For each picture write
 * builds a throwaway model in a temporary folder, seeds it with runs dated from the current time,
 * builds the view, settles its size and grabs the image. Seeding has to come before the view,
 * because the reflection and notch views show the first journal entry and cannot be built without
 * one. Outcomes, good or bad, are reported to the ShotOutput, and a failed picture does not stop
 * the rest.
 */
#include "devtools/shots/JournalPageShot.h"

#include <cstdlib>
#include <system_error>

#include <QLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "core/copy/CoreTexts.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalDay.h"
#include "core/journal/JournalPending.h"
#include "core/journal/center/JournalCenter.h"
#include "core/sync/MemorySyncStore.h"
#include "core/text/TextLookup.h"
#include "platform/AtomicFile.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/StillPicture.h"
#include "ui/journal/JournalArtView.h"
#include "ui/journal/JournalHeadline.h"
#include "ui/journal/IntentionFieldView.h"
#include "ui/journal/JournalPage.h"
#include "ui/journal/ReflectionCardView.h"
#include "ui/devices/notch/JournalNotchCard.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

namespace {

namespace fs = std::filesystem;
using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

std::string shotCopy(std::string_view english, const std::string& language)
{
    // A text without a line in the language appears in English.
    return CoreTexts::line(english, language).value_or(std::string(english));
}

// A shot's frame: a fixed width, padding, the paper background or none,
// and the locale, appearance and journal-shot mark its content reads.
class JournalShotFrame final : public QWidget {
public:
    JournalShotFrame(int width, int padding, bool paper, const std::string& language, Appearance appearance)
        : width_(width)
        , paper_(paper)
    {
        // Lets settle call show(), which a real layout needs, without a window appearing.
        setAttribute(Qt::WA_DontShowOnScreen);
        // Whatever is not painted stays transparent, which a frame without paper relies on.
        setAttribute(Qt::WA_TranslucentBackground);
        // Child widgets inherit the locale from the frame, also those added later.
        setLocale(QLocale(q(language)));
        ThemeColors::setAppearance(this, appearance);
        // Hands over the address of a member, which stays valid as long as the frame lives.
        StillPicture::attach(this, &picture_);
        column_ = new QVBoxLayout(this);
        column_->setContentsMargins(padding, padding, padding, padding);
        column_->setSpacing(0);
    }

    void add(QWidget* content, Qt::Alignment alignment = {}) { column_->addWidget(content, 0, alignment); }

    // Lays the content out at the width and takes its natural height; a
    // width of 0 takes the content's own.
    void settle()
    {
        // Polishing comes first, since styles and fonts change the size hints read below.
        ensurePolished();
        layout()->activate();
        const int width = width_ > 0 ? width_ : layout()->totalSizeHint().width();
        setFixedWidth(width);
        QLayout* box = layout();
        // Wrapped text gets taller as the width shrinks, so its height has to be asked for at the
        // chosen width.
        const int height = box->hasHeightForWidth() ? box->totalHeightForWidth(width) : box->totalSizeHint().height();
        // A height of at least 1 keeps the picture from being empty.
        setFixedHeight(std::max(height, 1));
        show();
        // Activated again because the size was fixed after the first pass; the children now get
        // their final geometry.
        layout()->activate();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!paper_) return;
        QPainter p(this);
        p.fillRect(rect(), ThemeColors::color(Swatches::paper, this));
    }

private:
    // The journal's fields as pictures, its bars standing still.
    const StillPicture picture_ { .stillJournal = true };
    int width_;
    bool paper_;
    QVBoxLayout* column_;
};

// Begins a run of the computer, its own identifier also its timer's.
Uuid begin(TimerModel& model, std::optional<std::string> name, JournalKind kind, double planned, Instant start)
{
    const Uuid id = Uuid::random();
    // The planned end is start + planned; the returned id is what finish or stop needs later.
    model.journal().begin(
        JournalPending(id, id, kind, std::move(name), planned, start, start + planned, false, JournalDevice::computer));
    return id;
}

void finished(TimerModel& model, std::optional<std::string> name, double planned, Instant start, Instant end,
    JournalKind kind = JournalKind::pomodoro)
{
    // Goes through begin and finish, so the journal itself makes the entry instead of one being
    // put together here.
    const Uuid id = begin(model, std::move(name), kind, planned, start);
    model.journal().finish(id, end, model.calendar(), true);
}

QWidget* textLine(const std::string& text, const DesignTokens::FontRole& font, const DesignTokens::Swatch& ink,
    Qt::Alignment alignment, QWidget* parent)
{
    KitLabel::Look look;
    look.font = font;
    look.color = ink;
    look.alignment = alignment;
    // The parent owns the label, so the caller must not delete it.
    return new KitLabel(q(text), look, parent);
}

// A temporary folder of its own, removed with everything in it.
struct TemporaryFolder {
    fs::path path;
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "bexo-journal-shot-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable string. On failure path stays
        // empty, which write checks before it goes on.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing a filesystem_error out of
        // the destructor.
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

} // namespace

std::string JournalPageShot::fileName(std::string_view kind, std::string_view language)
{
    // "today" and "en" give "mac-today-en.png".
    return "mac-" + std::string(kind) + "-" + std::string(language) + ".png";
}

void JournalPageShot::writeAll(const fs::path& directory, ShotOutput& output, Appearance appearance)
{
    ensureDirectory(directory, 0755);
    for (const std::string_view language : kLanguages)
        for (const std::string_view kind : kKinds)
            write(std::string(kind), std::string(language), directory, output, appearance);
}

void JournalPageShot::seed(const std::string& kind, TimerModel& model)
{
    // Runs are dated back from now, so the pictures show recent entries whenever they are taken. A
    // kind without a branch below, such as "empty" or "intention", leaves the journal as it is.
    const Instant now = SystemClock().now();
    const Calendar calendar = model.calendar();
    const Instant yesterday = calendar.addingDays(now, -1);
    if (kind == "today") {
        // From 1620 s to 120 s ago is 1500 s, the full planned length.
        finished(model, "Write", 1500, now - 1620, now - 120);
        finished(model, std::nullopt, 300, now - 360, now - 60, JournalKind::timer);
        const Uuid read = begin(model, "Read", JournalKind::pomodoro, 1500, yesterday - 840);
        // Stopped after 840 of 1500 planned seconds, so yesterday holds a run that was cut short.
        model.journal().stop(read, 840, yesterday, calendar);
    } else if (kind == "past") {
        finished(model, "Read", 1500, yesterday - 1500, yesterday);
    } else if (kind == "reflection" || kind == "notch") {
        finished(model, "Write", 1500, now - 1500, now);
        const auto& entries = model.journal().snapshot().entries;
        // Set by hand, since write has removed the offer handler; it is the same entry that
        // shotView shows.
        if (!entries.empty()) model.journalLink().reflection = entries.front();
    } else if (kind == "achievement") {
        for (int daysBack = 0; daysBack < 3; ++daysBack) {
            // The three runs end now, 86400 s ago and 172800 s ago.
            const Instant end = now - 86400.0 * daysBack;
            finished(model, std::nullopt, 1500, end - 1500, end);
        }
    }
}

std::unique_ptr<QWidget> JournalPageShot::shotView(const std::shared_ptr<TimerModel>& model, const std::string& kind,
    const std::string& language, Appearance appearance)
{
    // Qt fills in a territory, so "en" becomes "en_US".
    const std::string locale = QLocale(q(language)).name().toStdString();
    if (kind == "today" || kind == "past" || kind == "empty") {
        auto frame = std::make_unique<JournalShotFrame>(320, 12, true, language, appearance);
        JournalPage::Options options;
        options.onBack = [] {};
        options.expands = true;
        options.scheme = appearance;
        options.locale = locale;
        if (kind == "past") {
            const Calendar calendar = model->calendar();
            // Opens the page on yesterday, where seed put this kind's run.
            options.openedDay = JournalDay::key(calendar.addingDays(SystemClock().now(), -1), calendar);
        }
        // The frame is the page's parent and deletes it with itself.
        frame->add(new JournalPage(model, std::move(options), frame.get()));
        return frame;
    }
    if (kind == "intention") {
        auto frame = std::make_unique<JournalShotFrame>(296, 16, true, language, appearance);
        auto* column = new QWidget(frame.get());
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(10);
        // The setting is in minutes and is turned into seconds for the clock text: 25 minutes are
        // passed as 1500.
        stack->addWidget(new JournalHeadline(q(DurationFormat::clock(model->settings().workMinutes.get() * 60.0)),
            Fonts::display(42, Weight::heavy, TextStyle::body), 0, Swatches::ink, column));
        stack->addWidget(new IntentionFieldView(model, column));
        frame->add(column);
        return frame;
    }
    if (kind == "reflection") {
        auto frame = std::make_unique<JournalShotFrame>(320, 12, false, language, appearance);
        const auto& entries = model->journal().snapshot().entries;
        // Null makes write report a failure instead of saving a picture without its card.
        if (entries.empty()) return nullptr;
        auto* card = new ReflectionCardView(model, entries.front(), frame.get(), [] { return false; });
        card->setFraction(0);
        frame->add(card);
        return frame;
    }
    if (kind == "achievement") {
        auto frame = std::make_unique<JournalShotFrame>(296, 20, true, language, appearance);
        auto* column = new QWidget(frame.get());
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(12);
        // Art and texts are fixed here; this view reads nothing from the model.
        auto* art = computerArt("journal-tricks", column);
        art->setFixedHeight(140);
        stack->addWidget(art);
        stack->addWidget(textLine(shotCopy("Three days in a row.", language),
            Fonts::display(22, Weight::heavy, TextStyle::body), Swatches::ink, Qt::AlignHCenter, column));
        stack->addWidget(textLine(shotCopy("I noticed. Don't get cocky.", language),
            Fonts::text(14, Weight::semibold, TextStyle::body), Swatches::inkSoft, Qt::AlignHCenter, column));
        frame->add(column);
        return frame;
    }
    if (kind == "notch") {
        const auto& entries = model->journal().snapshot().entries;
        if (entries.empty()) return nullptr;
        // Width 0 and padding 0 make the picture exactly as large as the card asks to be.
        auto frame = std::make_unique<JournalShotFrame>(0, 0, false, language, appearance);
        JournalNotchCard::Fields fields;
        fields.entry = entries.front();
        fields.accent = ThemeColors::accent(model->settings().accent.get());
        fields.language = language;
        fields.holds = false;
        // The callbacks do nothing, as nobody presses anything in a still picture.
        fields.onSkip = [] {};
        fields.onSave = [](std::string) {};
        fields.onFocus = [] {};
        auto* card = new JournalNotchCard(std::move(fields), frame.get());
        card->setFraction(0);
        frame->add(card);
        return frame;
    }
    // An unknown kind ends as a failure in write too.
    return nullptr;
}

void JournalPageShot::write(const std::string& kind, const std::string& language, const fs::path& directory,
    ShotOutput& output, Appearance appearance)
{
    const std::string file = fileName(kind, language);
    // Appearance and language are set before the model and the view are built, so that both are
    // made with them.
    ThemeColors::forceAppearance(appearance);
    TextTables::setCurrentLanguage(languageFromCode(language));
    // Declared before the model, so it is destroyed after it and the folder outlives its user.
    TemporaryFolder folder;
    if (folder.path.empty()) {
        output.failure("SHOT FAILED " + file + " (no temporary folder)");
        return;
    }
    // The random part gives each picture a name of its own, so no state is shared between runs.
    ShotModel shot = ShotModel::make(
        "bexo.journal.shot." + kind + "." + language + "." + Uuid::random().text(), true, folder.path / "Journal");
    shot.model->enableCloudSync(std::make_shared<MemorySyncStore>(), "journal-shot", false);
    // Removed before seeding, so finishing the seeded runs calls no offer handler.
    shot.model->journal().onOffer = nullptr;
    seed(kind, *shot.model);

    std::optional<std::string> png;
    {
        // The inner block destroys the view before the flush and before the model goes.
        std::unique_ptr<QWidget> view = shotView(shot.model, kind, language, appearance);
        // The cast also gives null for a null view; png then stays empty and the failure is
        // reported below.
        if (auto* frame = dynamic_cast<JournalShotFrame*>(view.get())) {
            frame->settle();
            png = ShotImage::png(*frame, kScale, false);
        }
    }
    // The journal's last save lands before its folder goes.
    shot.model->journal().flushToDisk();
    if (!png) {
        output.failure("SHOT FAILED " + file);
        return;
    }
    const FileWriteResult written = writeFileAtomically(directory / file, *png, 0644);
    if (written.ok)
        output.wrote(directory / file);
    else
        output.failure("SHOT FAILED " + written.error);
}

} // namespace bexo
