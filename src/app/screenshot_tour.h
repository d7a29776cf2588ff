#pragma once

#include <QString>

namespace brivv {

struct TBrivvStartup;

// For documentation and visual checks: with BRIVV_SCREENSHOT_DIR set, the program runs Go on
// its start address, waits for the lists, and saves pictures of the main window and of its
// dialogs (splash, login, time-out, About, select directory, the three options pages, the
// select dialog) into that directory, then quits.
void StartScreenshotTour(TBrivvStartup& run, const QString& directory);

}  // namespace brivv
