// The screen the tests run against unless they drive the game's own: it
// keeps the reports the game raises, counts refreshes and endings, and lets
// choices wait in the game's pending list.
#pragma once

#include "sim/GameUi.h"

inline RecordingGameUi& RecordedUi() {
    static RecordingGameUi ui;
    return ui;
}

// The last report raised; an empty one when there was none.
inline const ReportRequest& LastReport() {
    static const ReportRequest none;
    const auto& reports = RecordedUi().reports;
    return reports.empty() ? none : reports.back();
}
