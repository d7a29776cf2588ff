// Shared Qt room, the help: the help contexts that every window's controls carry, and F1.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace brivv {

class THelpViewer;

// Help context numbers: each leads to a topic of the help (the index file maps them).
enum THelpContext : int {
  hcNone = 0,
  hcPanes = 30,        // address box, page text, lists, drive box, directory and file panes
  hcMainWindow = 40,   // the main window where nothing nearer has a context
  hcOptions = 61,      // the options dialog and its Help button
  hcFileTypes = 1000,  // the options dialog's list of file types
  hcFileTypeEdit = 1020,
  hcHtmlTextBox = 2000,
  hcFileLinkBoxes = 2010,
  hcBrivvActions = 3000,
  hcLogin = 4100,            // the login dialog
  hcTimeout = 4200,          // the dialog of a server that does not answer
  hcSelectDirectory = 6100,  // choosing a folder
  hcSelectDialog = 4300,     // Select Links and Select Files
  hcAbout = 5290,            // the About box
  hcHistoryDialog = 5300,    // History (the whole history)
  hcBookmarkEditor = 5400,   // Bookmarks (the bookmark editor)
  hcHelpMenu = 5200,
  hcFileMenu = 5211,
  hcEditMenu = 5221,
  hcHistoryMenu = 5231,
  hcBookmarksMenu = 5241,
};

// Gives a widget, a menu or a menu item (QAction) a help context. F1 then shows the topic of
// the focused control's context, or of the nearest enclosing widget that has one; over an open
// menu, that of the highlighted item, else of the menu. The first call makes F1 work in every
// window of the program.
void SetHelpContext(QObject* object, int context);
// The object's own context; hcNone when it has none.
int HelpContextOf(const QObject* object);
// The widget's own context or that of the nearest enclosing widget; hcNone when none has one.
int NearestHelpContext(const QWidget* widget);
// What F1 on the widget that receives the key shows: over an open menu, the highlighted item's
// or the menu's context; on the menu bar, that of the highlighted title's menu; elsewhere the
// widget's nearest context (hcNone when none has one).
int HelpContextForF1(const QWidget* target);

// The help's index file; by default the one found beside the program (see TBrivvIni).
void SetHelpFile(const QString& indexFile);
QString HelpFile();

// The help window, shown on the contents, on the keyword index with a search text, or on the
// topic of a context. The window is shared; near is the window the user is in (a modal dialog
// keeps the help usable by owning it while it shows).
THelpViewer* ShowHelpContents(QWidget* near = nullptr);
THelpViewer* ShowHelpKeywordSearch(QWidget* near = nullptr, const QString& keyword = {});
THelpViewer* ShowHelpContext(QWidget* near, int context);
// The help window if it exists (nullptr before the first use).
THelpViewer* CurrentHelpViewer();

}  // namespace brivv
