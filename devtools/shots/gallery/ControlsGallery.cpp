#include "devtools/shots/gallery/ControlsGallery.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/controls/Binding.h"
#include "core/design/Accent.h"
#include "ui/controls/EqualWidthRow.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/SoftChipButton.h"
#include "ui/controls/SoftControlRow.h"
#include "ui/controls/SoftIconButton.h"
#include "ui/controls/SoftLabel.h"
#include "ui/controls/SoftLinkRow.h"
#include "ui/controls/SoftPillButton.h"
#include "ui/controls/SoftRadioRow.h"
#include "ui/controls/SoftRowDivider.h"
#include "ui/controls/SoftScrollSteps.h"
#include "ui/controls/SoftSegmented.h"
#include "ui/controls/SoftSettingsSection.h"
#include "ui/controls/SoftSquareIconButton.h"
#include "ui/controls/SoftStepChip.h"
#include "ui/controls/SoftSwitch.h"
#include "ui/controls/SoftToggleRow.h"
#include "ui/controls/TileFillButton.h"
#include "ui/controls/TileSwitch.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftEnvironment.h"
#include "ui/design/SoftIcons.h"
#include "ui/design/StillPicture.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

constexpr int kWidth = 380;

// Values the gallery's rows are bound to; they live as long as the process.
bool flags[8] = { true, false, true, false, true, false, true, false };
int minutes[3] = { 25, 60, 0 };

class Page : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), SoftColors::color(S::paper, this));
    }
};

class ClockSample : public QWidget {
public:
    ClockSample(QFont font, QString text, QWidget* parent)
        : QWidget(parent)
        , font_(font)
        , text_(text)
    {
        setFixedHeight(int(QFontMetricsF(font_).height()) + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(SoftColors::color(S::ink, this));
        MonoDigits::draw(p, QPointF(0, QFontMetricsF(font_).ascent() + 2), text_, font_);
    }

private:
    QFont font_;
    QString text_;
};

class IconGrid : public QWidget {
public:
    explicit IconGrid(QWidget* parent)
        : QWidget(parent)
    {
        setFixedHeight(rows() * 44);
    }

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
    static int rows() { return int((names().size() + columns() - 1) / columns()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const qreal cell = qreal(width()) / columns();
        for (std::size_t i = 0; i < names().size(); ++i) {
            const QRectF r((i % columns()) * cell, (i / columns()) * 44, cell, 44);
            SoftIcons::draw(p, r, names()[i], 16, i % 2 ? W::semibold : W::regular, SoftColors::color(S::ink, this));
        }
    }
};

SoftLabel* heading(const QString& text, QWidget* parent)
{
    return new SoftLabel(text,
        { .font = F::label(11), .color = S::inkMuted, .singleLine = true, .padding = QMargins(0, 8, 0, 0) }, parent);
}

// A row of widgets with a gap, left-aligned.
QWidget* line(std::initializer_list<QWidget*> items, QWidget* parent, int gap = 10)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    for (QWidget* w : items) {
        w->setParent(holder);
        row->addWidget(w, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    return holder;
}

template <class B> B* inState(B* button, bool pressed, bool hovered)
{
    button->showState(pressed, hovered);
    return button;
}

SoftButtonLabel chipLabel(const QString& text, std::string symbol = {})
{
    SoftButtonLabel label = SoftButtonLabel::textOnly(text, F::label(12));
    label.symbol = std::move(symbol);
    label.symbolSize = 11;
    label.horizontalPadding = 12;
    return label;
}

SoftButtonLabel squareLabel(std::string symbol)
{
    return SoftButtonLabel::symbolOnly(std::move(symbol), 12, W::bold, QSizeF(30, 30));
}

void addFonts(QVBoxLayout* column, QWidget* page)
{
    column->addWidget(heading("Clock digits: display face, system face", page));
    column->addWidget(new ClockSample(displayMonoFont(40, W::heavy), "12:34  08:11", page));
    column->addWidget(new ClockSample(roundedMonoFont(22, W::semibold), "1:11:11  0:00", page));
}

void addSwitches(QVBoxLayout* column, QWidget* page)
{
    column->addWidget(heading("Tile switch: on, off; contrast; without colour", page));
    const SoftTint accent = SoftColors::accent(Accent::coral);
    auto* plainOn = new TileSwitch(true, accent);
    auto* plainOff = new TileSwitch(false, accent);
    auto* contrastOn = new TileSwitch(true, accent);
    auto* contrastOff = new TileSwitch(false, accent);
    auto* markOn = new TileSwitch(true, SoftColors::accent(Accent::lime));
    auto* markOff = new TileSwitch(false, accent);
    for (auto* w : { contrastOn, contrastOff })
        SoftEnvironment::setFlag(w, SoftEnvironment::Flag::increasedContrast, true);
    for (auto* w : { markOn, markOff })
        SoftEnvironment::setFlag(w, SoftEnvironment::Flag::differentiateWithoutColor, true);
    column->addWidget(line({ plainOn, plainOff, contrastOn, contrastOff, markOn, markOff }, page));

    column->addWidget(heading("Row switch: on, off, disabled on, disabled off", page));
    column->addWidget(line({ new SoftSwitch(true, false), new SoftSwitch(false, false), new SoftSwitch(true, true),
                               new SoftSwitch(false, true) },
        page));
}

void addButtons(QVBoxLayout* column, QWidget* page)
{
    column->addWidget(heading("Equal-width row", page));
    auto* equal = new QWidget(page);
    auto* row = new EqualWidthRow(8, equal);
    for (const char* t : { "5 min", "10 min", "A long one" }) {
        auto* chip = new SoftChipButton(chipLabel(t), false, equal);
        chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(chip);
    }
    column->addWidget(equal);

    column->addWidget(heading("Pill keys: ink, coral at rest, hovered, pressed", page));
    for (auto look : { SoftPillLook::ink, SoftPillLook::coral, SoftPillLook::outline }) {
        auto* rest = new SoftPillButton("Start", look, 34);
        auto* hover = inState(new SoftPillButton("Start", look, 34), false, true);
        auto* down = inState(new SoftPillButton("Start", look, 34), true, true);
        for (auto* b : { rest, hover, down }) b->setFixedWidth(108);
        column->addWidget(line({ rest, hover, down }, page, 8));
    }
    auto* longTitle = new SoftPillButton("Start the whole Pomodoro run now", SoftPillLook::coral, 34);
    longTitle->setFixedWidth(150);
    auto* longOutline = new SoftPillButton("Start the whole Pomodoro run now", SoftPillLook::outline, 34);
    longOutline->setFixedWidth(150);
    column->addWidget(line({ longTitle, longOutline }, page, 8));

    column->addWidget(heading("Chips: inactive, active at rest, hovered, pressed", page));
    for (bool active : { false, true })
        column->addWidget(line({ new SoftChipButton(chipLabel("Park a thought", "lightbulb"), active),
                                   inState(new SoftChipButton(chipLabel("Hovered"), active), false, true),
                                   inState(new SoftChipButton(chipLabel("Pressed"), active), true, true) },
            page, 8));

    column->addWidget(heading("Square icons: rest, hovered, pressed; active, pressed", page));
    column->addWidget(line({ new SoftSquareIconButton(squareLabel("questionmark"), false),
                               inState(new SoftSquareIconButton(squareLabel("questionmark"), false), false, true),
                               inState(new SoftSquareIconButton(squareLabel("questionmark"), false), true, true),
                               new SoftSquareIconButton(squareLabel("checkmark"), true),
                               inState(new SoftSquareIconButton(squareLabel("checkmark"), true), true, true) },
        page, 8));
    column->addWidget(heading("Round icons: rest, hovered, pressed; size 30", page));
    column->addWidget(line({ new SoftIconButton("stop.fill", "Stop", 40),
                               inState(new SoftIconButton("forward.end.fill", "Skip", 40), false, true),
                               inState(new SoftIconButton("arrow.counterclockwise", "Start over", 40), true, true),
                               new SoftIconButton("xmark", "Remove", 30) },
        page, 8));

    column->addWidget(heading("Filled tile and press-scale buttons: rest, pressed", page));
    auto* tile = new TileFillButton("Start focus", S::coral, S::onAccent, 40);
    auto* tileDown = inState(new TileFillButton("Start focus", S::coral, S::onAccent, 40), true, false);
    auto plainLabel = SoftButtonLabel::textOnly("Plain", F::text(13, W::semibold, T::body));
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

void addSettings(QVBoxLayout* column, QWidget* page)
{
    column->addWidget(heading("Section with title and footer", page));
    auto* section
        = new SoftSettingsSection(QString("Pomodoro"), QString("Breaks and focus rounds follow each other."), page);
    section->addRow(new SoftToggleRow(std::string("arrow.triangle.2.circlepath"), S::coralWash, "Keep going on its own",
        QString("Breaks and focus rounds start by themselves."), Binding<bool>::over(flags[0]), false));
    section->addRow(new SoftRowDivider(36));
    auto* hovered = new SoftToggleRow(std::string("face.smiling"), S::dusk, "Show Bexo (hovered)", std::nullopt,
        Binding<bool>::over(flags[1]), false);
    hovered->showHover(true);
    section->addRow(hovered);
    section->addRow(new SoftRowDivider(36));
    section->addRow(new SoftToggleRow(std::string("bell"), S::paperCard, "Disabled row",
        QString("The switch dims; the label does not."), Binding<bool>::over(flags[2]), true));
    section->addRow(new SoftRowDivider(0));
    section->addRow(new SoftToggleRow(
        std::nullopt, S::paperCard, "Row without an icon", QString(""), Binding<bool>::over(flags[3]), false));
    section->addRow(new SoftRowDivider(36));
    section->addRow(new SoftLinkRow("speaker.wave.2", S::coralWash, "Sound", QString("Bright bell"), [] {}));
    section->addRow(new SoftRowDivider(36));
    auto* linkHover = new SoftLinkRow("keyboard", S::paperCard, "Shortcuts (hovered, no value)", QString(), [] {});
    linkHover->showHover(true);
    section->addRow(linkHover);
    section->addRow(new SoftRowDivider(36));
    section->addRow(new SoftControlRow("clock", S::paperCard, "Remind me every", std::nullopt,
        new SoftSegmented({ "30 min", "45 min", "60 min", "90 min" }, 2, [](std::size_t) {})));
    column->addWidget(section);

    column->addWidget(heading("Section without title or footer; radio rows", page));
    auto* bare = new SoftSettingsSection(std::nullopt, std::nullopt, page);
    bare->addRow(new SoftRadioRow("Selected choice", true, false, [] {}));
    bare->addRow(new SoftRadioRow("Another choice", false, false, [] {}));
    bare->addRow(new SoftRadioRow("A disabled choice with a title long enough to shrink", false, true, [] {}));
    column->addWidget(bare);

    column->addWidget(heading("Step chips: at rest, hovered; segmented with no selection", page));
    auto* chip = new SoftStepChip("Focus", "Focus min", Binding<int>::over(minutes[0]), { 5, 90 }, S::coralWash);
    auto* chipHover = new SoftStepChip("Rounds", "Rounds", Binding<int>::over(minutes[1]), { 1, 60 }, S::mint);
    chipHover->showHover(true);
    auto* chipLow = new SoftStepChip(
        "Break", "A caption far too long for its chip", Binding<int>::over(minutes[2]), { 5, 60 }, S::dusk);
    for (auto* c : { chip, chipHover, chipLow }) c->setFixedWidth(110);
    column->addWidget(line({ chip, chipHover, chipLow }, page, 10));
    column->addWidget(new SoftSegmented(
        { "ml · L", "oz" }, std::nullopt, [](std::size_t) {}, page));
}

} // namespace

QWidget* ControlsGallery::build(Appearance appearance, QWidget* parent)
{
    // As the app does at launch, before any view exists.
    setAccentSoftCoral(true);
    auto* page = new Page(parent);
    // A picture: the steppers watch no wheel.
    static const StillPicture picture;
    StillPicture::attach(page, &picture);
    SoftColors::setAppearance(page, appearance);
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
    page->setFixedHeight(column->totalHeightForWidth(kWidth));
    return page;
}

QImage ControlsGallery::render(Appearance appearance, qreal devicePixelRatio)
{
    std::unique_ptr<QWidget> page(build(appearance));
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->show();
    page->adjustSize();
    QImage image(page->size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    page->render(&image);
    return image;
}

bool ControlsGallery::writeAll(const std::filesystem::path& folder, qreal devicePixelRatio)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (auto [appearance, name] : { std::pair { Appearance::light, "controls-light.png" },
             std::pair { Appearance::dark, "controls-dark.png" } }) {
        const QImage image = render(appearance, devicePixelRatio);
        ok = image.save(QString::fromStdString((folder / name).string())) && ok;
    }
    return ok;
}

} // namespace bexo
