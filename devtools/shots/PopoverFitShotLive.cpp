// The live-card probes: the popover's home page in a real window off every
// screen, so the live card and its text field behave as on a desktop. The
// idle probe prints the idle page in light and dark; the edit probe clicks
// the card's field, types a sentence, presses Return and prints the page
// after each step, with the field's layout facts on standard error.

#include <charconv>
#include <sstream>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/text/TextLookup.h"
#include "devtools/shots/PopoverFitShot.h"
#include "ui/cards/RunningTimerCard.h"
#include "ui/design/ThemeColors.h"
#include "ui/field/DurationTextField.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

namespace {

// ---- Numbers and shapes as the probe lines write them ------------------

std::string num(double value)
{
    value += 0.0; // no "-0.0"
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    return text;
}

std::string rect(const QRectF& r)
{
    return "(" + num(r.x()) + ", " + num(r.y()) + ", " + num(r.width()) + ", " + num(r.height()) + ")";
}

std::string size(const QSizeF& s)
{
    return "(" + num(s.width()) + ", " + num(s.height()) + ")";
}

std::string point(const QPointF& p)
{
    return "(" + num(p.x()) + ", " + num(p.y()) + ")";
}

std::string quotedList(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", \"" : "\"") + items[i] + "\"";
    return out + "]";
}

// ---- The window ------------------------------------------------------

// Runs the main loop for a while, so views, the field and the sentence
// reader settle.
void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The paper the popover sits on, holding the menu view at the top.
class ProbeWindow final : public QWidget {
public:
    ProbeWindow(std::unique_ptr<QWidget> content, int height, Appearance appearance, const QLocale& locale)
        : content_(content.release())
    {
        setWindowTitle("Bexo");
        setLocale(locale);
        ThemeColors::setAppearance(this, appearance);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(content_, 0, Qt::AlignTop);
        layout->addStretch(1);
        setFixedSize(PopoverFitShot::kWidth, height);
        // Outside every screen.
        move(-4000, -4000);
    }

    QWidget* content() const { return content_; }

    void resizeTo(int height) { setFixedSize(PopoverFitShot::kWidth, height); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeColors::color(DesignTokens::Swatches::paper, this));
    }

private:
    QWidget* content_;
};

// Draws the window as it is now and prints it as a frame; nothing when no
// picture comes of it.
void capture(ProbeWindow& window, const std::string& name, ShotOutput& output)
{
    if (QLayout* layout = window.layout()) layout->activate();
    const QPixmap picture = window.grab();
    if (picture.isNull()) return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.toImage().save(&buffer, "png") || bytes.isEmpty()) return;
    output.frame(name, std::string(bytes.constData(), std::size_t(bytes.size())));
}

struct ProbeSet {
    ShotModel shot;
    std::unique_ptr<ProbeWindow> window;
};

// The throwaway model of one pass with the welcome and what's new seen and
// notifications off, and the menu view of `kind` in its window.
ProbeSet buildProbe(const std::string& suite, const std::string& kind, const std::string& language, int height,
    Appearance appearance, const std::function<void(TimerModel&)>& extra, bool cardsEditLength = false)
{
    ProbeSet set { ShotModel::make(suite), nullptr };
    TimerModel& model = *set.shot.model;
    model.onboarding().welcomeSeen = true;
    model.onboarding().newLookWelcomeSeen = true;
    model.onboarding().newLookNoteSeen = true;
    model.onboarding().featuresNoteSeen = true;
    model.settings().notificationsEnabled = false;
    if (extra) extra(model);
    PopoverShotPlan plan = PopoverShotPlan::of(kind);
    plan.keepMenuOpen = false;
    plan.composerOpen = false;
    plan.startsOnSettings = false;
    plan.settingsSub.reset();
    plan.hidesDoneBy = false;
    plan.still.cardsEditLength = cardsEditLength;
    ThemeColors::forceAppearance(appearance);
    set.window = std::make_unique<ProbeWindow>(PopoverFitShot::viewMaker()(set.shot.model, plan), height,
        appearance, QLocale(QString::fromStdString(language)));
    return set;
}

// ---- The field's facts -------------------------------------------------

DurationTextField* findField(QWidget* view)
{
    if (auto* field = qobject_cast<DurationTextField*>(view)) return field;
    for (QObject* child : view->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            if (auto* field = findField(widget)) return field;
    return nullptr;
}

std::string propertyName(int property)
{
    const QMetaEnum names = QMetaEnum::fromType<QTextFormat::Property>();
    const char* name = names.valueToKey(property);
    return name ? name : std::to_string(property);
}

} // namespace

void PopoverFitShot::probeField(QWidget& root, const std::string& label, ShotOutput& output)
{
    DurationTextField* field = findField(&root);
    if (!field) {
        output.note("LIVEEDIT " + label + ": no field");
        return;
    }
    // The field edits its text itself: it is its own editor while it has
    // the focus, inside its viewport.
    const bool editing = field->hasFocus();
    QWidget* window = field->window();
    const QRectF frame(QPointF(field->mapTo(window, QPoint(0, 0))), QSizeF(field->size()));
    QWidget* clip = field->viewport();
    QTextDocument* document = field->document();
    const QSizeF documentSize = document->size();
    const QPointF scrolled(field->horizontalScrollBar()->value(), field->verticalScrollBar()->value());
    const QMargins margins = field->viewport()->contentsMargins() + field->contentsMargins();

    std::ostringstream line;
    line << "LIVEEDIT " << label << ": frame=" << rect(frame)
         << " font=" << num(field->font().pointSizeF() > 0 ? field->font().pointSizeF() : field->font().pixelSize())
         << " wraps=" << (field->wrapsSentence() ? "true" : "false") << " text=" << field->plainText().toStdString()
         << " clip=" << rect(QRectF(clip->rect()));
    if (editing)
        line << " insets=Optional((" << num(margins.top()) << ", " << num(margins.left()) << ", "
             << num(margins.bottom()) << ", " << num(margins.right()) << "))";
    else
        line << " insets=nil";
    const double inset = editing ? document->documentMargin() : 0;
    line << " editorFrame=" << rect(editing ? QRectF(-scrolled, documentSize) : QRectF())
         << " editorBounds=" << rect(editing ? QRectF(QPointF(), documentSize) : QRectF())
         << " inset=" << size(QSizeF(inset, inset)) << " origin=" << point(QPointF(inset, inset))
         << " superBounds=" << rect(editing ? QRectF(clip->rect()) : QRectF())
         << " superClass=" << (editing ? clip->metaObject()->className() : "-")
         << " vertRes=" << (editing ? "true" : "false")
         << " container=" << size(editing ? QSizeF(document->textWidth(), documentSize.height()) : QSizeF(0, 0));
    output.note(line.str());

    if (!editing || document->isEmpty()) return;
    const QTextBlock block = document->begin();
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) return;
    const QTextLine first = layout->lineAt(0);
    const QPointF origin = document->documentLayout()->blockBoundingRect(block).topLeft();
    const QTextBlockFormat paragraph = block.blockFormat();
    double paraMin = -1, paraMax = -1;
    if (paragraph.lineHeightType() == QTextBlockFormat::FixedHeight) paraMin = paraMax = paragraph.lineHeight();
    if (paragraph.lineHeightType() == QTextBlockFormat::MinimumHeight) {
        paraMin = paragraph.lineHeight();
        paraMax = 0;
    }
    const QTextCharFormat characters
        = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    std::vector<std::string> keys;
    const QMap<int, QVariant> properties = characters.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) keys.push_back(propertyName(it.key()));
    // The field sets its size in pixels; a point size is the fallback.
    const double fontSize = characters.intProperty(QTextFormat::FontPixelSize) > 0
        ? characters.intProperty(QTextFormat::FontPixelSize)
        : characters.hasProperty(QTextFormat::FontPointSize) ? characters.fontPointSize()
                                                             : 0;
    std::ostringstream second;
    second << "LIVEEDIT " << label << " layout: line=" << rect(first.rect().translated(origin))
           << " used=" << rect(first.naturalTextRect().translated(origin))
           << " glyph=" << point(QPointF(first.cursorToX(0), first.ascent())) << " paraMin=" << num(paraMin)
           << " paraMax=" << num(paraMax) << " baselineOffset="
           << (characters.hasProperty(QTextFormat::TextBaselineOffset)
                      ? "Optional(" + num(characters.baselineOffset()) + ")"
                      : std::string("nil"))
           << " font=" << num(fontSize) << " keys=" << quotedList(keys);
    output.note(second.str());
}

namespace {

// ---- Synthetic input -----------------------------------------------------

// A left click at a point of the window, given from its top left; the
// widget under it takes the press and the release.
void clickAt(ProbeWindow& window, QPoint at)
{
    QWidget* target = window.childAt(at);
    if (!target) target = &window;
    const QPointF local = target->mapFrom(&window, at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// A key pressed and released on `target`, with the text it types.
void keyClick(QWidget* target, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// Types `text` character by character, as a keyboard would.
void keyClicks(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.isLetterOrNumber() ? c.toUpper().unicode() : (c == u' ' ? int(Qt::Key_Space) : c.unicode());
        keyClick(target, key, QString(c));
    }
}

std::string phaseName(const Timer& timer)
{
    return std::string(toText(timer.phase.get()));
}

} // namespace

void PopoverFitShot::writeLiveIdle(const std::string& language, ShotOutput& output)
{
    TextTables::setCurrentLanguage(languageFromCode(language));
    for (const bool dark : { false, true }) {
        ProbeSet set = buildProbe(std::string("bexo.popover.liveidle.") + (dark ? "true" : "false"), "pomodoro-idle",
            language, kLiveIdleHeight, dark ? Appearance::dark : Appearance::light, [](TimerModel& model) {
                model.onboarding().idleOnce = false;
                model.settings().pomodoroRounds = 2;
            });
        set.window->show();
        runFor(1.2);
        capture(
            *set.window, std::string("mac-live-idle-") + (dark ? "dark" : "light") + "-" + language + ".png", output);
        set.window->hide();
    }
}

void PopoverFitShot::writeLiveEdit(const std::string& language, ShotOutput& output)
{
    TextTables::setCurrentLanguage(languageFromCode(language));
    for (const bool startsEditing : { false, true }) {
        ProbeSet set = buildProbe(
            std::string("bexo.popover.live.") + (startsEditing ? "true" : "false"), "idle-once", language,
            kLiveEditHeight, Appearance::light, [](TimerModel& model) { model.onboarding().idleOnce = true; },
            startsEditing);
        ProbeWindow& window = *set.window;
        TimerModel& model = *set.shot.model;
        const auto shoot = [&](const std::string& step) {
            capture(window, "mac-live-edit-" + step + "-" + language + ".png", output);
        };
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        runFor(1.2);
        shoot(startsEditing ? "on" : "off");
        if (startsEditing) {
            window.hide();
            continue;
        }

        // The card's field: 120 points in, 205 points below the top.
        const QPoint fieldPoint(120, kLiveEditHeight - 355);
        clickAt(window, fieldPoint);
        runFor(0.15);
        shoot("clicked-early");
        runFor(1.0);
        shoot("clicked");

        // Squeezed and restored.
        window.resizeTo(300);
        runFor(0.2);
        window.resizeTo(kLiveEditHeight);
        runFor(0.4);
        shoot("resized");
        probeField(window, "first-click", output);

        // Typed over the whole text, when the field edits.
        if (auto* field = qobject_cast<DurationTextField*>(QApplication::focusWidget())) {
            field->selectAll();
            keyClicks(field, QStringLiteral("tea 5 then eggs 3"));
        }
        runFor(1.5);
        shoot("sentence");
        QWidget* keyTarget = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        keyClick(keyTarget, Qt::Key_Return, QStringLiteral("\r"));
        runFor(1.5);
        shoot("started");

        std::vector<std::string> slots;
        for (const auto& slot : model.slots.get()) slots.push_back(slot->name.get() + ":" + phaseName(*slot));
        output.note("LIVEEDIT slots after start: " + quotedList(slots));
        // Twice: a timer that waited for a stopped one starts then.
        for (int round = 0; round < 2; ++round) {
            const TimerModel::Slots now = model.slots.get();
            for (const auto& slot : now)
                if (slot->isActive()) model.stop(slot->id);
        }
        runFor(1.0);
        shoot("stopped");
        clickAt(window, fieldPoint);
        runFor(1.0);
        shoot("second-click");
        probeField(window, "second-click", output);
        window.hide();
    }
}

} // namespace bexo
