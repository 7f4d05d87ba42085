// The toasts and notices the model tells, through the model as the app
// builds it: the screens that hold a toast back are the break screen the
// shell installs and the reminders' own.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ModelTestRig.h"
#include "RecordingFinishSurfaces.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

using Toasts = std::vector<std::pair<std::string, std::string>>;

} // namespace

// Three toasts go in and the recorder must hold exactly the last. A toast told while either kind
// of screen is up is dropped, not queued: "A" and "B" do not turn up once their screens are gone.
TEST(UserNoticesTest, ToastsWaitForNoScreenButTheBreakAndReminderScreensHideThem)
{
    ModelTestRig rig;
    const auto model = rig.build(false);
    const auto surfaces = RecordingFinishSurfaces::on(*model);
    surfaces->breakScreenUp = true;
    model->notices().showToast("A", "");
    surfaces->breakScreenUp = false;
    rig.reminders->screenVisible = true;
    model->notices().showToast("B", "");
    rig.reminders->screenVisible = false;
    model->notices().showToast("C", "d");
    EXPECT_EQ(rig.toast->shown, (Toasts { { "C", "d" } }));
}

TEST(UserNoticesTest, ADamagedSettingsFileIsToldOnceWithWhereItsCopyIs)
{
    ModelTestRig rig;
    const auto model = rig.build();
    // The expected strings below are English, so the language is set before the notice is worded.
    TextTables::setCurrentLanguage(TextLanguage::english);
    model->notices().tellDamagedSettings("/home/ana/.config/bexo/preferences.json.damaged-1");
    const std::string detail
        = "Bexo started with its defaults. The old file is kept at /home/ana/.config/bexo/preferences.json.damaged-1.";
    // An assertion that stops the test, since indexing an empty list on the next line would be
    // undefined. The exact size also proves that one call posts one notice.
    ASSERT_EQ(rig.notifications->notices.size(), 1u);
    EXPECT_EQ(rig.notifications->notices[0],
        (std::pair<std::string, std::string> { "vesk.settings.damaged",
            "Your settings couldn’t be read: Bexo started with its defaults. The old file is kept at "
            "/home/ana/.config/bexo/preferences.json.damaged-1." }));
    ASSERT_NE(rig.toast, nullptr);
    ASSERT_FALSE(rig.toast->shown.empty());
    // The notice joins title and detail into one string, while the toast carries the detail alone
    // as its second part.
    EXPECT_EQ(rig.toast->shown.back().second, detail);
}
