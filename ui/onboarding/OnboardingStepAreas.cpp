/*
 * Builds the widget that fills the middle of each welcome step: makeOnboardingArea resolves a step
 * number and hands the context to the builder for that step, or returns null where the step has no
 * area. The builders read the model's current values once, while constructing, and wire buttons
 * and toggles back to the flow, the model or the callbacks in the context. The context arrives by
 * reference, so handlers copy the members they need instead of keeping the context itself. Every
 * widget hangs off the parent passed in, through Qt's parent ownership; with a null parent the
 * caller owns the result.
 */
#include "ui/onboarding/OnboardingStepAreas.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/controls/Binding.h"
#include "app/controls/Haptics.h"
#include "app/model/TimerModel.h"
#include "app/onboarding/WelcomeTexts.h"
#include "app/onboarding/OnboardingControls.h"
#include "app/onboarding/OnboardingFlow.h"
#include "app/text/ViewTexts.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/PillStyleButton.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/SettingLabel.h"
#include "ui/controls/SettingsIcon.h"
#include "ui/controls/SectionBox.h"
#include "ui/controls/SymbolView.h"
#include "ui/controls/ToggleRow.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/onboarding/OnboardingParts.h"
#include "ui/onboarding/OnboardingWaterArea.h"
#include "ui/pomodoro/CycleBar.h"
#include "ui/settings/ModelBindings.h"

namespace bexo {

namespace {

namespace S = DesignTokens;
using C = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

// The English wording itself is what goes to the lookup, so editing a literal at a call site also
// changes what is looked up. Texts that go through ViewTexts::t, such as "Park a thought", use a
// different lookup and should not be moved to this helper without checking that one.
QString onb(std::string_view english)
{
    return q(WelcomeTexts::t(english));
}

// Constructing the layout with the widget installs it there, and the widget then owns it. A
// QWidget holds one layout at a time, so call this once per widget.
QVBoxLayout* column(QWidget* widget, int spacing)
{
    auto* layout = new QVBoxLayout(widget);
    // Without this the layout would take the style's default margins, and the areas would no
    // longer line up with the edges of their parent.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

KitLabel* caption(const QString& text, QWidget* parent)
{
    KitLabel::Look look;
    look.font = F::caption(12);
    look.color = C::inkSoft;
    return new KitLabel(text, look, parent);
}

// A filled shape with its content: the capsules and cards of the demos.
class ShapeFill final : public QWidget {
public:
    ShapeFill(qreal radius, DesignTokens::Swatch fill, QWidget* parent)
        : QWidget(parent)
        , radius_(radius)
        , fill_(fill)
    {
        // Mouse events pass through the shape and its children to whatever lies beneath, so the
        // demo capsules and cards never react to a click.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        // The capsule radius is worked out at paint time, so it follows the current height: the
        // 28-high pill in park() gets 14, while a card built with 12 keeps 12 at any height.
        const qreal radius = radius_ < 0 ? bounds.height() / 2 : radius_;
        painter.fillPath(Shapes::roundedRect(bounds, radius), ThemeColors::color(fill_, this));
    }

private:
    qreal radius_; // negative: a capsule
    DesignTokens::Swatch fill_;
};

// A choice button per focus length, then the cycle bar and a caption for the current settings. The
// bar and the caption take their numbers while the area is being built, and nothing here updates
// them afterwards.
QWidget* rhythm(const OnboardingAreaContext& c, QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = column(area, 10);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(6);
    // Compared with each choice below; if the setting holds a length that is not among the
    // choices, no button starts out chosen.
    const int chosen = c.model->settings().workMinutes.get();
    for (const int minutes : OnboardingControls::kFocusChoices) {
        const QString number = QString::number(minutes);
        // The painter and the click handler outlive this loop, so they capture the number text and
        // the minutes by value.
        auto* button = new ChoiceButton(
            minutes == chosen, 14, 56,
            [number](QPainter& painter, const QRectF& bounds, const QColor& color) {
                const QFont big = Typefaces::font(F::display(22, W::heavy, T::title));
                const QFont small = Typefaces::font(F::caption(12));
                const qreal bigH = QFontMetricsF(big).height();
                const qreal smallH = QFontMetricsF(small).height();
                // Centres the number and "min" as one block. With line heights of 26 and 14 in a
                // 56-high button, the centre is 28 and top is 28 - 20 = 8, so the number spans 8
                // to 34 and "min" 34 to 48.
                const qreal top = bounds.center().y() - (bigH + smallH) / 2;
                TextDrawing::drawLine(painter, QRectF(bounds.left(), top, bounds.width(), bigH), number, big, color,
                    Qt::AlignHCenter | Qt::AlignVCenter);
                TextDrawing::drawLine(painter, QRectF(bounds.left(), top + bigH, bounds.width(), smallH), "min", small,
                    color, Qt::AlignHCenter | Qt::AlignVCenter);
            },
            area);
        // The digits and "min" are painted rather than held as button text, so a screen reader
        // needs the name set explicitly.
        button->setAccessibleName(number + " min");
        QObject::connect(button, &QAbstractButton::clicked, button, [flow = c.flow, minutes] {
            flow->chooseFocus(minutes);
            Haptics::perform(HapticPattern::alignment);
        });
        // The same stretch on each button shares the row's width evenly between them.
        choices->addWidget(button, 1);
    }
    layout->addLayout(choices);
    const TimerModel& m = *c.model;
    layout->addWidget(
        new CycleBar(OnboardingControls::cycle(m.settings().workMinutes.get(), m.settings().breakMinutes.get(),
                         m.settings().longBreakMinutes.get(), m.settings().pomodoroRounds.get()),
            area));
    layout->addWidget(caption(q(OnboardingControls::rhythmCaption(m.settings().workMinutes.get(),
                                  m.settings().breakMinutes.get(), m.settings().pomodoroRounds.get())),
        area));
    return area;
}

// A still picture of parking a thought: pill, arrow and sample sentence. Nothing in it is
// connected to the model, which is why it takes no context.
QWidget* park(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = column(area, 8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // A radius of -1 asks ShapeFill for a capsule.
    auto* pill = new ShapeFill(-1, C::paperCard, area);
    pill->setFixedHeight(28);
    auto* inPill = new QHBoxLayout(pill);
    inPill->setContentsMargins(12, 0, 12, 0);
    inPill->setSpacing(4);
    inPill->addWidget(new SymbolView("lightbulb", 12, W::semibold, C::ink, QSize(14, 14), pill));
    KitLabel::Look pillLook;
    pillLook.font = F::label(12);
    pillLook.color = C::ink;
    pillLook.singleLine = true;
    inPill->addWidget(new KitLabel(q(ViewTexts::t("Park a thought")), pillLook, pill));
    row->addWidget(pill, 0, Qt::AlignVCenter);
    row->addWidget(
        new SymbolView("arrow.right", 11, W::bold, C::inkMuted, QSize(14, 14), area), 0, Qt::AlignVCenter);
    KitLabel::Look sample;
    sample.font = F::text(12, W::medium, T::body);
    sample.color = C::ink;
    sample.singleLine = true;
    // The sample takes the width left over by the pill and arrow, so it is the part that gives way
    // when a translation is long. The floor of 0.8 on 12 points is 9.6.
    sample.minimumScale = 0.8;
    row->addWidget(new KitLabel(onb("\u201CEmail Teo about Friday\u201D"), sample, area), 1, Qt::AlignVCenter);
    layout->addLayout(row);
    layout->addWidget(caption(onb("It\u2019s under the timer while you focus. Return parks it, the timer keeps "
                                  "going, and it waits in the Journal."),
        area));
    // Puts the pill's title and the sample into one name on the area, so the picture can be
    // announced as a whole.
    area->setAccessibleName(q(ViewTexts::t("Park a thought")) + " " + onb("\u201CEmail Teo about Friday\u201D"));
    return area;
}

// The toggle is bound to the real break screen setting, so switching it here changes the app's
// settings and not a copy kept by the welcome.
QWidget* breaks(const OnboardingAreaContext& c, QWidget* parent)
{
    auto* section = new SectionBox(std::nullopt, std::nullopt, parent);
    section->addRow(new ToggleRow(std::string("rectangle.inset.filled"), C::mint, onb("Break screen"),
        onb("Covers the screen on breaks. Esc gets you out."), fieldBinding(c.model, &AppSettings::breakScreen), false,
        section));
    return section;
}

QWidget* sayIt(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = column(area, 6);
    for (const std::string& sentence : OnboardingControls::sentences()) {
        auto* card = new ShapeFill(12, C::paperCard, area);
        // A minimum and not a fixed height, so a card can still grow if its content needs more
        // than 34.
        card->setMinimumHeight(34);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 0, 12, 0);
        row->setSpacing(8);
        row->addWidget(new SymbolView("text.cursor", 11, W::semibold, C::coralInk, QSize(14, 14), card));
        KitLabel::Look look;
        look.font = F::text(13, W::semibold, T::body);
        look.color = C::ink;
        look.singleLine = true;
        row->addWidget(new KitLabel(q(sentence), look, card), 1);
        layout->addWidget(card);
    }
    layout->addWidget(caption(onb("\u201Cand\u201D or \u201Cwhile\u201D runs them together, \u201Cthen\u201D waits. Or "
                                  "press Ctrl+Alt+V and say it."),
        area));
    return area;
}

QWidget* nudges(const OnboardingAreaContext& c, QWidget* parent)
{
    auto* section = new SectionBox(std::nullopt, std::nullopt, parent);
    // The bindings live as long as their toggle rows. Holding the model weakly keeps those rows
    // from prolonging its life; once it is gone, both toggles read as off and changes are dropped.
    std::weak_ptr<TimerModel> weak = c.model;
    const Binding<bool> water { [weak] {
                                   const auto m = weak.lock();
                                   return m && m->reminders().waterOn();
                               },
        [weak](bool on) {
            if (const auto m = weak.lock()) m->reminders().setWaterOn(on);
        } };
    const Binding<bool> eyes { [weak] {
                                  const auto m = weak.lock();
                                  return m && m->reminders().eyesOn();
                              },
        [weak](bool on) {
            if (const auto m = weak.lock()) m->reminders().setEyesOn(on);
        } };
    section->addRow(new ToggleRow(std::string("drop"), C::mint,
        q(WelcomeTexts::t(inContext("welcome", "Water reminder"))), std::nullopt, water, false, section));
    section->addRow(new RowDivider(36, section));
    section->addRow(new ToggleRow(
        std::string("eye"), C::dusk, onb("Rest your eyes"), onb("Look far away for 20 seconds"), eyes, false, section));
    return section;
}

// The Allow button: "Allow" on a coral pill, 32 high.
class AllowButton final : public PillStyleButton {
public:
    AllowButton(const QString& title, QWidget* parent)
        : PillStyleButton(
            [&] {
                ButtonLabel label = ButtonLabel::textOnly(title, F::button(13));
                label.horizontalPadding = 16;
                return label;
            }(),
            PillLook::coral, parent)
    {
        setFaceHeight(32);
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
};

// NotificationRowForm decides the icon, texts and kind from the permission status, the alwaysAsks
// flag and whether an action to open the settings exists; this function only lays the result out.
// The status is read once, so the row shows the state at the time it was built.
QWidget* notificationRow(const OnboardingAreaContext& c, QWidget* parent)
{
    const NotificationRowForm form = NotificationRowForm::of(
        c.model->notifications().status(), c.alwaysAsks, static_cast<bool>(c.openNotificationSettings));
    auto* row = new QWidget(parent);
    row->setObjectName("notificationRow");
    auto* layout = new QHBoxLayout(row);
    // The row that is on has just a checkmark and gets more padding; rows that may hold a button
    // get less, as the button adds height. With the 32-high Allow button the row comes to at least
    // 32 + 12 = 44.
    const int vertical = form.kind == NotificationRowForm::Kind::on ? 9 : 6;
    layout->setContentsMargins(0, vertical, 0, vertical);
    layout->setSpacing(10);
    layout->addWidget(new SettingsIcon(form.icon, C::paperCard, row), 0, Qt::AlignVCenter);
    const std::optional<QString> detail = form.detail ? std::optional<QString>(q(*form.detail)) : std::nullopt;
    layout->addWidget(new SettingLabel(q(form.title), detail, row), 1, Qt::AlignVCenter);
    switch (form.kind) {
    case NotificationRowForm::Kind::on:
        layout->addWidget(
            new SymbolView("checkmark", 13, W::bold, C::ink, QSize(16, 16), row), 0, Qt::AlignVCenter);
        break;
    case NotificationRowForm::Kind::off: {
        // An off row may come without a button, and then shows just its icon and texts.
        if (!form.button) break;
        auto* open = new PlainTextButton(q(*form.button), F::label(12), C::coralInk, row);
        open->setObjectName("openSettings");
        QObject::connect(open, &QAbstractButton::clicked, open, [opener = c.openNotificationSettings] {
            if (opener) opener();
        });
        layout->addWidget(open, 0, Qt::AlignVCenter);
        break;
    }
    case NotificationRowForm::Kind::asking: {
        auto* allow = new AllowButton(q(*form.button), row);
        allow->setObjectName("allow");
        // While the flow is already asking, a rebuilt row starts with the button disabled, so a
        // second request can't be started from it.
        allow->setEnabled(!c.flow->asking());
        QObject::connect(allow, &QAbstractButton::clicked, allow, [flow = c.flow] { flow->allowNotifications(); });
        layout->addWidget(allow, 0, Qt::AlignVCenter);
        break;
    }
    }
    return row;
}

} // namespace

QWidget* makePermissionsArea(const OnboardingAreaContext& c, QWidget* parent)
{
    auto* section = new SectionBox(std::nullopt, std::nullopt, parent);
    section->addRow(notificationRow(c, section));
    section->addRow(new RowDivider(36, section));
    // A copy for the toggle's two callbacks, which run long after the context reference may have
    // ended.
    const LoginRowSource login = c.login;
    auto* loginRow = new ToggleRow(std::string("power"), C::paperCard, onb("Open Bexo at login"),
        onb("So I\u2019m in the panel each time you log in."),
        Binding<bool> { [login] { return login.isEnabled && login.isEnabled(); },
            [login](bool on) {
                if (login.setEnabled) login.setEnabled(on);
            } },
        false, section);
    loginRow->setObjectName("loginRow");
    section->addRow(loginRow);
    // Asked for once, after the login row is in place. The text goes directly under that row with
    // no divider between them, so it reads as part of it; the next divider is added with or
    // without a warning.
    if (const auto warning = login.warning ? login.warning() : std::nullopt) {
        KitLabel::Look look;
        look.font = F::caption(12);
        look.color = C::coralInk;
        auto* text = new KitLabel(q(*warning), look, section);
        text->setObjectName("loginWarning");
        section->addRow(text);
    }
    section->addRow(new RowDivider(36, section));
    section->addRow(new ToggleRow(std::string("face.smiling"), C::paperCard, onb("Show Bexo"),
        onb("On breaks, at Time\u2019s up and when you hit a streak."), fieldBinding(c.model, &AppSettings::showBexo),
        false, section));
    return section;
}

// Lists the choices as title and value pairs taken from the settings, water log and reminders at
// build time. The rows are plain labels, so nothing can be changed from here.
QWidget* makeSummaryArea(const OnboardingAreaContext& c, QWidget* parent)
{
    auto* section = new SectionBox(std::nullopt, std::nullopt, parent);
    const auto rows = OnboardingSummary::rows(c.model->settings().workMinutes.get(), c.model->water().log.get(),
        c.model->reminders().waterOn(), c.model->reminders().eyesOn(), c.locale);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Dividers go between rows only: four rows get three, and an empty list gets none.
        if (i > 0) section->addRow(new RowDivider(36, section));
        auto* row = new QWidget(section);
        row->setObjectName(q("summary-" + rows[i].symbol));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 9, 0, 9);
        layout->setSpacing(10);
        layout->addWidget(new SettingsIcon(rows[i].symbol, C::paperCard, row));
        KitLabel::Look title;
        title.font = F::text(13, W::medium, T::body);
        title.color = C::ink;
        title.singleLine = true;
        layout->addWidget(new KitLabel(q(rows[i].title), title, row));
        layout->addStretch(1);
        // The stretch pushes the value to the right edge but can shrink to nothing; this keeps at
        // least 8 between title and value when space is tight.
        layout->addSpacing(8);
        // Starts from the title's look, so colour and single-line setting stay the same for both
        // and only the font weight differs.
        KitLabel::Look value = title;
        value.font = F::text(13, W::semibold, T::body);
        auto* valueLabel = new KitLabel(q(rows[i].value), value, row);
        valueLabel->setObjectName("value");
        layout->addWidget(valueLabel);
        row->setAccessibleName(q(rows[i].title + ", " + rows[i].value));
        section->addRow(row);
    }
    return section;
}

// Callers must expect null, which is the normal answer for the hello step. The switch has no
// default label, so compilers that warn about unhandled enumerators can point out a newly added
// step; the return after it covers a value outside the enum.
QWidget* makeOnboardingArea(int step, const OnboardingAreaContext& context, QWidget* parent)
{
    switch (OnboardingSteps::shown(step)) {
    case OnboardingStep::hello:
        return nullptr;
    case OnboardingStep::rhythm:
        return rhythm(context, parent);
    case OnboardingStep::park:
        return park(parent);
    case OnboardingStep::breaks:
        return breaks(context, parent);
    case OnboardingStep::sayIt:
        return sayIt(parent);
    case OnboardingStep::water:
        return makeOnboardingWaterArea(context, parent);
    case OnboardingStep::nudges:
        return nudges(context, parent);
    case OnboardingStep::permissions:
        return makePermissionsArea(context, parent);
    case OnboardingStep::ready:
        return makeSummaryArea(context, parent);
    }
    return nullptr;
}

} // namespace bexo
