#pragma once
// How views draw when they are rendered to a still picture off screen
// instead of shown on a desktop. The program that renders makes one and
// hands it over: in the popover's options, or on the widget the views are
// drawn in (`attach`), where every view built inside it finds it (`of`),
// while it is built as later. This is all that differs in such a picture;
// a view that finds none draws as the app does.
//
// In a still picture steppers watch no wheel; the fields below ask for the
// rest.

#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace bexo {

class AppUpdater;

struct StillPicture {
    // The popover's page. With a name the popover stands settled at once
    // (no animation, no watch on keys, on the page it is moved to) and the
    // home page shows every row; a name beginning "settings" shows the
    // whole settings page at its full height, "journal" and "journal-dark"
    // the journal expanded. Without, the popover behaves as the app's.
    std::string page;
    // The journal's text fields draw as pictures and its bars stand still.
    bool stillJournal = false;
    // The idle Pomodoro view leaves its "Done by" time out (it moves with
    // the wall clock), keeping its space.
    bool hidesDoneBy = false;
    // A timer card opens with its length editor showing.
    bool cardsEditLength = false;
    // The park-a-thought field opens holding this text.
    std::optional<std::string> parkedThought;
    // The welcome flow opens on this step, settled; with `welcomeAsks` its
    // notifications row asks whatever the permission is.
    std::optional<int> welcomeStep;
    bool welcomeAsks = false;
    // The updater the settings pages show; none: the running app's.
    std::shared_ptr<AppUpdater> updater;

    // The picture `widget` or its nearest ancestor carries; none in the app.
    static const StillPicture* of(const QWidget* widget);
    // `picture` must outlive the widget, or be attached again as none.
    static void attach(QWidget* widget, const StillPicture* picture);
};

} // namespace bexo
