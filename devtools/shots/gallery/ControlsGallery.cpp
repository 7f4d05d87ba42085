/*
 * Lays out the app's basic controls on one long page, in their resting, hovered, pressed and
 * disabled looks, and renders it to an image. Building adds the groups from top to bottom to a
 * single column and fixes the page's size at the end, when all of its contents are known.
 * Rendering builds a new page for each appearance, paints it off screen and deletes it. The
 * settings rows are bound to values at file scope, which the pages share. As with any widgets, a
 * QApplication must exist before the first call.
 */
#include "devtools/shots/gallery/ControlsGallery.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/controls/Binding.h"
#include "core/design/Accent.h"
#include "ui/controls/EqualWidthRow.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/ChipButton.h"
#include "ui/controls/ControlRow.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/LinkRow.h"
#include "ui/controls/PillButton.h"
#include "ui/controls/RadioRow.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/ScrollSteps.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/SectionBox.h"
#include "ui/controls/SquareIconButton.h"
#include "ui/controls/StepChip.h"
#include "ui/controls/KitSwitch.h"
#include "ui/controls/ToggleRow.h"
#include "ui/controls/TileFillButton.h"
#include "ui/controls/TileSwitch.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Icons.h"
#include "ui/design/StillPicture.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

// Logical pixels; the column's margins of 20 at each side leave 340 for the controls.
constexpr int kWidth = 380;

// Values the gallery's rows are bound to; they live as long as the process.
bool flags[8] = { true, false, true, false, true, false, true, false };
// One value for each step chip, chosen against the chip's range: 25 lies inside 5 to 90, 60 is the
// top of 1 to 60, and 0 is below the lowest step of 5 to 60.
int minutes[3] = { 25, 60, 0 };

// Paints the paper colour found for this widget, so the one class serves the light and the dark
// page.
class Page : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeColors::color(S::paper, this));
    }
};

// Draws a line of clock digits through the app's own digit painter instead of a label, so the
// sample shows the spacing a clock gets.
class ClockSample : public QWidget {
public:
    ClockSample(QFont font, QString text, QWidget* parent)
        : QWidget(parent)
        , font_(font)
        , text_(text)
    {
        // Two pixels of air above and below the text; paintEvent puts the baseline at the ascent
        // plus 2 to match. The font's height is cut to a whole number first, so 47.6 gives 47 + 4
        // = 51.
        setFixedHeight(int(QFontMetricsF(font_).height()) + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(ThemeColors::color(S::ink, this));
        MonoDigits::draw(p, QPointF(0, QFontMetricsF(font_).ascent() + 2), text_, font_);
    }

private:
    QFont font_;
    QString text_;
};

// A table of the symbols, ten to a line. The height is fixed from the number of names in the
// constructor, while the cell width is worked out at each paint from the width the layout gave.
class IconGrid : public QWidget {
public:
    explicit IconGrid(QWidget* parent)
        : QWidget(parent)
    {
        setFixedHeight(rows() * 44);
    }

    // Built on first use and kept, as the constructor and every paint go back to it. A name added
    // here gets its cell, and if needed a new line, without other changes.
    static const std::vector<std::string>& names()
    {
        static const std::vector<std::string> all { "chevron.right", "chevron.left", "chevron.down", "chevron.up",
            "plus", "minus", "xmark", "checkmark", "play.fill", "pause.fill", "stop.fill", "forward.fill",
            "forward.end.fill", "arrow.counterclockwise", "arrow.clockwise", "arrow.right", "arrow.down.to.line",
            "arrow.triangle.2.circlepath", "bell", "bell.slash", "bell.badge", "speaker.wave.2", "moon", "moon.zzz",
            "moon.zzz.fill", "sun.max.fill", "face.smiling", "text.cursor", "text.bubble", "lightbulb", "questionmark",
            "questionmark.circle.fill", "info.circle", "exclamationmark.triangle.fill", "drop", "drop.fill", "eye",
            "clock", "timer", "gearshape", "book.closed", "power", "ruler", "iphone", "rectangle.inset.filled",
            "circle", "keyboard", "paintpalette", "menubar.rectangle", "play.circle", "hand.tap", "cup.and.saucer",
            "mic.fill", "mic.slash", "sparkles" };
        return all;
    }
    static int columns() { return 10; }
    // Rounds up, so a last line that is only partly filled still counts: 55 names give (55 + 9) /
    // 10 = 6 lines, 264 pixels high.
    static int rows() { return int((names().size() + columns() - 1) / columns()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const qreal cell = qreal(width()) / columns();
        for (std::size_t i = 0; i < names().size(); ++i) {
            const QRectF r((i % columns()) * cell, (i / columns()) * 44, cell, 44);
            // Weights alternate by index. Ten columns is an even number, so a column keeps one
            // weight all the way down; an odd number would make a checkerboard.
            Icons::draw(p, r, names()[i], 16, i % 2 ? W::semibold : W::regular, ThemeColors::color(S::ink, this));
        }
    }
};

KitLabel* heading(const QString& text, QWidget* parent)
{
    return new KitLabel(text,
        { .font = F::label(11), .color = S::inkMuted, .singleLine = true, .padding = QMargins(0, 8, 0, 0) }, parent);
}

// A row of widgets with a gap, left-aligned.
QWidget* line(std::initializer_list<QWidget*> items, QWidget* parent, int gap = 10)
{
    // The holder gets the page as its parent, and the items get the holder, so deleting the page
    // frees the whole row.
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    for (QWidget* w : items) {
        // Most callers make their items without a parent; from here on the holder owns them. Until
        // then nothing does, so each item should go into a row.
        w->setParent(holder);
        row->addWidget(w, 0, Qt::AlignVCenter);
    }
    // The stretch takes the spare width; without it the items would be spread over the line.
    row->addStretch(1);
    return holder;
}

// Forces a look that would otherwise need a real pointer. It returns the button in its own type,
// so a call can stand directly inside a list of row items or be kept for further settings.
template <class B> B* inState(B* button, bool pressed, bool hovered)
{
    button->showState(pressed, hovered);
    return button;
}

// Starts from a text-only label and adds the symbol to it; called with the text alone, it leaves
// the symbol's name empty.
ButtonLabel chipLabel(const QString& text, std::string symbol = {})
{
    ButtonLabel label = ButtonLabel::textOnly(text, F::label(12));
    label.symbol = std::move(symbol);
    label.symbolSize = 11;
    label.horizontalPadding = 12;
    return label;
}

ButtonLabel squareLabel(std::string symbol)
{
    return ButtonLabel::symbolOnly(std::move(symbol), 12, W::bold, QSizeF(30, 30));
}

void addFonts(QVBoxLayout* column, QWidget* page)
{
    column->addWidget(heading("Clock digits: display face, system face", page));
    column->addWidget(new ClockSample(displayMonoFont(40, W::heavy), "12:34  08:11", page));
    // Nearly all ones, the narrowest digit in many fonts, so uneven digit widths would show here
    // first.
    column->addWidget(new ClockSample(roundedMonoFont(22, W::semibold), "1:11:11  0:00", page));
}

// Contrast and the marks without colour are set on the single switches, not on the page, so the
// plain pair beside them keeps the ordinary look for comparison.
void addSwitches(QVBoxLayout* column, QWidget* page)
{
    column->addWidget(heading("Tile switch: on, off; contrast; without colour", page));
    const Tint accent = ThemeColors::accent(Accent::coral);
    auto* plainOn = new TileSwitch(true, accent);
    auto* plainOff = new TileSwitch(false, accent);
    auto* contrastOn = new TileSwitch(true, accent);
    auto* contrastOff = new TileSwitch(false, accent);
    // The only switch here in lime; the others take the coral accent.
    auto* markOn = new TileSwitch(true, ThemeColors::accent(Accent::lime));
    auto* markOff = new TileSwitch(false, accent);
    for (auto* w : { contrastOn, contrastOff })
        DrawPreferences::setFlag(w, DrawPreferences::Flag::increasedContrast, true);
    for (auto* w : { markOn, markOff })
        DrawPreferences::setFlag(w, DrawPreferences::Flag::differentiateWithoutColor, true);
    column->addWidget(line({ plainOn, plainOff, contrastOn, contrastOff, markOn, markOff }, page));

    column->addWidget(heading("Row switch: on, off, disabled on, disabled off", page));
    // The first argument is the switch's value, the second whether it is disabled, in the order
    // the heading lists them.
    column->addWidget(line({ new KitSwitch(true, false), new KitSwitch(false, false), new KitSwitch(true, true),
                               new KitSwitch(false, true) },
        page));
}

void addButtons(QVBoxLayout* column, QWidget* page)
{
    column->addWidget(heading("Equal-width row", page));
    auto* equal = new QWidget(page);
    auto* row = new EqualWidthRow(8, equal);
    for (const char* t : { "5 min", "10 min", "A long one" }) {
        auto* chip = new ChipButton(chipLabel(t), false, equal);
        // Lets the chips grow sideways, so that the short "5 min" can take the same width as "A
        // long one".
        chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(chip);
    }
    column->addWidget(equal);

    column->addWidget(heading("Pill keys: ink, coral at rest, hovered, pressed", page));
    for (auto look : { PillLook::ink, PillLook::coral, PillLook::outline }) {
        auto* rest = new PillButton("Start", look, 34);
        auto* hover = inState(new PillButton("Start", look, 34), false, true);
        // Pressed and hovered together, as a mouse press always happens with the pointer over the
        // button.
        auto* down = inState(new PillButton("Start", look, 34), true, true);
        // Three buttons of 108 and two gaps of 8 make 340, exactly the width of the column.
        for (auto* b : { rest, hover, down }) b->setFixedWidth(108);
        column->addWidget(line({ rest, hover, down }, page, 8));
    }
    auto* longTitle = new PillButton("Start the whole Pomodoro run now", PillLook::coral, 34);
    // Far narrower than the title needs, to show how a pill key deals with text that does not fit.
    longTitle->setFixedWidth(150);
    auto* longOutline = new PillButton("Start the whole Pomodoro run now", PillLook::outline, 34);
    longOutline->setFixedWidth(150);
    column->addWidget(line({ longTitle, longOutline }, page, 8));

    column->addWidget(heading("Chips: inactive, active at rest, hovered, pressed", page));
    for (bool active : { false, true })
        column->addWidget(line({ new ChipButton(chipLabel("Park a thought", "lightbulb"), active),
                                   inState(new ChipButton(chipLabel("Hovered"), active), false, true),
                                   inState(new ChipButton(chipLabel("Pressed"), active), true, true) },
            page, 8));

    column->addWidget(heading("Square icons: rest, hovered, pressed; active, pressed", page));
    column->addWidget(line({ new SquareIconButton(squareLabel("questionmark"), false),
                               inState(new SquareIconButton(squareLabel("questionmark"), false), false, true),
                               inState(new SquareIconButton(squareLabel("questionmark"), false), true, true),
                               new SquareIconButton(squareLabel("checkmark"), true),
                               inState(new SquareIconButton(squareLabel("checkmark"), true), true, true) },
        page, 8));
    column->addWidget(heading("Round icons: rest, hovered, pressed; size 30", page));
    column->addWidget(line({ new IconButton("stop.fill", "Stop", 40),
                               inState(new IconButton("forward.end.fill", "Skip", 40), false, true),
                               inState(new IconButton("arrow.counterclockwise", "Start over", 40), true, true),
                               new IconButton("xmark", "Remove", 30) },
        page, 8));

    column->addWidget(heading("Filled tile and press-scale buttons: rest, pressed", page));
    auto* tile = new TileFillButton("Start focus", S::coral, S::onAccent, 40);
    auto* tileDown = inState(new TileFillButton("Start focus", S::coral, S::onAccent, 40), true, false);
    // One label is prepared and given to both buttons, so the resting and the pressed one differ
    // only in their state.
    auto plainLabel = ButtonLabel::textOnly("Plain", F::text(13, W::semibold, T::body));
    plainLabel.symbol = "chevron.down";
    plainLabel.symbolSize = 10;
    plainLabel.symbolWeight = W::bold;
    plainLabel.symbolTrailing = true;
    auto* plain = new PressScaleButton(plainLabel);
    auto* plainDown = inState(new PressScaleButton(plainLabel), true, false);
    for (auto* b : { tile, tileDown }) b->setFixedWidth(140);
    column->addWidget(line({ tile, tileDown }, page, 8));
    column->addWidget(line({ plain, plainDown }, page, 16));
}

// Settings rows in a titled section, radio rows in a bare one, then the step chips. The bindings
// refer to the values at file scope, so a row that wrote to one would change what pages built
// later show. The empty callbacks are there because nothing is clicked.
void addSettings(QVBoxLayout* column, QWidget* page)
{
    column->addWidget(heading("Section with title and footer", page));
    auto* section
        = new SectionBox(QString("Pomodoro"), QString("Breaks and focus rounds follow each other."), page);
    section->addRow(new ToggleRow(std::string("arrow.triangle.2.circlepath"), S::coralWash, "Keep going on its own",
        QString("Breaks and focus rounds start by themselves."), Binding<bool>::over(flags[0]), false));
    section->addRow(new RowDivider(36));
    auto* hovered = new ToggleRow(std::string("face.smiling"), S::dusk, "Show Bexo (hovered)", std::nullopt,
        Binding<bool>::over(flags[1]), false);
    hovered->showHover(true);
    section->addRow(hovered);
    section->addRow(new RowDivider(36));
    section->addRow(new ToggleRow(std::string("bell"), S::paperCard, "Disabled row",
        QString("The switch dims; the label does not."), Binding<bool>::over(flags[2]), true));
    // Above the row without an icon the divider takes 0, where the others in this section take 36.
    section->addRow(new RowDivider(0));
    section->addRow(new ToggleRow(
        std::nullopt, S::paperCard, "Row without an icon", QString(""), Binding<bool>::over(flags[3]), false));
    section->addRow(new RowDivider(36));
    section->addRow(new LinkRow("speaker.wave.2", S::coralWash, "Sound", QString("Bright bell"), [] {}));
    section->addRow(new RowDivider(36));
    auto* linkHover = new LinkRow("keyboard", S::paperCard, "Shortcuts (hovered, no value)", QString(), [] {});
    linkHover->showHover(true);
    section->addRow(linkHover);
    section->addRow(new RowDivider(36));
    // The selection counts from 0, so 2 marks "60 min".
    section->addRow(new ControlRow("clock", S::paperCard, "Remind me every", std::nullopt,
        new SegmentedControl({ "30 min", "45 min", "60 min", "90 min" }, 2, [](std::size_t) {})));
    column->addWidget(section);

    column->addWidget(heading("Section without title or footer; radio rows", page));
    auto* bare = new SectionBox(std::nullopt, std::nullopt, page);
    // The two flags are selected and disabled, in that order.
    bare->addRow(new RadioRow("Selected choice", true, false, [] {}));
    bare->addRow(new RadioRow("Another choice", false, false, [] {}));
    bare->addRow(new RadioRow("A disabled choice with a title long enough to shrink", false, true, [] {}));
    column->addWidget(bare);

    column->addWidget(heading("Step chips: at rest, hovered; segmented with no selection", page));
    auto* chip = new StepChip("Focus", "Focus min", Binding<int>::over(minutes[0]), { 5, 90 }, S::coralWash);
    auto* chipHover = new StepChip("Rounds", "Rounds", Binding<int>::over(minutes[1]), { 1, 60 }, S::mint);
    chipHover->showHover(true);
    // Combines three hard cases in one chip: the value below its range, a caption too long for the
    // width of 110, and no hover.
    auto* chipLow = new StepChip(
        "Break", "A caption far too long for its chip", Binding<int>::over(minutes[2]), { 5, 60 }, S::dusk);
    for (auto* c : { chip, chipHover, chipLow }) c->setFixedWidth(110);
    column->addWidget(line({ chip, chipHover, chipLow }, page, 10));
    // With no index given, no segment is marked, which is different from passing 0 and marking the
    // first.
    column->addWidget(new SegmentedControl(
        { "ml · L", "oz" }, std::nullopt, [](std::size_t) {}, page));
}

} // namespace

// Returns a finished page of fixed size. With a parent, that parent owns it; without one, the
// caller has to delete it.
QWidget* ControlsGallery::build(Appearance appearance, QWidget* parent)
{
    // As the app does at launch, before any view exists.
    setAccentSoftCoral(true);
    auto* page = new Page(parent);
    // A picture: the steppers watch no wheel.
    static const StillPicture picture;
    // The page is given only the picture's address and lives on after this function returns, which
    // is why the picture is static. It is attached before any control is added.
    StillPicture::attach(page, &picture);
    ThemeColors::setAppearance(page, appearance);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 12, 20, 20);
    column->setSpacing(8);
    addFonts(column, page);
    addSwitches(column, page);
    addButtons(column, page);
    addSettings(column, page);
    column->addWidget(heading("Symbols", page));
    column->addWidget(new IconGrid(page));
    page->setFixedWidth(kWidth);
    // Comes last, because the height depends on everything in the column, and is asked for at the
    // same width the page was just fixed to, since wrapped text grows taller as it gets narrower.
    page->setFixedHeight(column->totalHeightForWidth(kWidth));
    return page;
}

// Builds, paints and deletes a page of its own on each call. Unlike the cards' sheets it handles
// no events in between, so a control that changes by a timer is caught in its first state.
QImage ControlsGallery::render(Appearance appearance, qreal devicePixelRatio)
{
    std::unique_ptr<QWidget> page(build(appearance));
    // Needed before show(), which would otherwise open a window.
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->show();
    page->adjustSize();
    // Device pixels: a ratio of 2 turns the page's width of 380 into 760. The ratio set on the
    // image lets the page go on painting in logical units.
    QImage image(page->size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // Clears the undefined memory of the new image before anything is painted on it.
    image.fill(Qt::transparent);
    page->render(&image);
    return image;
}

// Writes one file per appearance and answers false if either could not be saved. A folder that
// cannot be created shows up the same way, as its error code is not read.
bool ControlsGallery::writeAll(const std::filesystem::path& folder, qreal devicePixelRatio)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (auto [appearance, name] : { std::pair { Appearance::light, "controls-light.png" },
             std::pair { Appearance::dark, "controls-dark.png" } }) {
        const QImage image = render(appearance, devicePixelRatio);
        // Saving comes before "&& ok", so a failed light picture does not keep the dark one from
        // being written.
        ok = image.save(QString::fromStdString((folder / name).string())) && ok;
    }
    return ok;
}

} // namespace bexo
