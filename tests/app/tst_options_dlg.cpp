// The options dialog: the page each caller opens, filling and writing back the settings, the
// file-type editing, the done sound, help contexts, mnemonics, and what reaches brivv.ini.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/main_form.h"
#include "base/qt/help/help_context.h"
#include "engine/controller.h"
#include "fixtures/http_server.h"
#include "gui_test_support.h"
#include "saveto/qt/save_to_panes.h"
#include "settings/qt/options_dlg.h"

using namespace brivv;
using brivv::test::HttpResponse;
using brivv::test::HttpServer;
using brivv::test::WhenOpen;

namespace {

// Returns the file's bytes, or the text "<unreadable>" when it cannot be opened, so a failed open
// shows a recognisable value in a failure message rather than an empty array.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Renders each row as its text plus "+" when checked and "-" otherwise. A checked JPG row becomes
// "JPG+", so a whole list can be compared against one QStringList.
QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) {
    out << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "+" : "-");
  }
  return out;
}

// Uses the same "+"/"-" notation for the settings' ExtList, in the order ExtList iterates. This
// lets rows written back or reread from disk be compared with what the dialog showed.
QStringList extNames(const TBrivvIni& ini) {
  QStringList out;
  for (const auto& [name, info] : ini.ExtList) {
    out << QString::fromStdString(name) + (info.Checked ? "+" : "-");
  }
  return out;
}

}  // namespace

// Runs each private slot as a QtTest case. A slot ending in _data supplies named rows, and the
// slot of the same name without that suffix runs once per row, reading the row's values through
// QFETCH.
class TstOptionsDlg : public QObject {
  Q_OBJECT

 private:
  // Root for every case's settings. Each call to stored() makes a new subdirectory under it, so no
  // two cases write to the same brivv.ini.
  QTemporaryDir m_tmp;
  // Counter behind the run directory names. It is pre-incremented, so the first stored() call uses
  // "run1", the next "run2", and so on.
  int m_serial = 0;
  // Local HTTP server. initTestCase registers /page.html on it for the end-to-end case at the
  // bottom.
  HttpServer m_server;

  // A stored settings file with three file types and a save-to directory of its own.
  TSettingsPaths stored() {
    // The lambda adjusts the defaults before they are stored. The list is cleared and rebuilt as
    // JPG checked, ZIP unchecked, GIF checked, which is the {"JPG+", "ZIP-", "GIF+"} that the list
    // comparisons below expect.
    return test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial),
                            [](TBrivvIni& ini) {
                              ini.MinimizeWhenBrivving = false;
                              ini.BarkWhenDone = false;
                              ini.ClearExtensions();
                              ini.AddExtension("JPG", true);
                              ini.AddExtension("ZIP", false);
                              ini.AddExtension("GIF", true);
                            });
  }
  // Converts paths.IniFile() to a QString, the form readAll takes, so a case can snapshot or
  // search the stored file's bytes.
  static QString iniPath(const TSettingsPaths& paths) {
    return QString::fromStdString(paths.IniFile());
  }

  // A shown, active dialog filled from ini, with errors and help recorded.
  struct Shown {
    // Owns the dialog; Errors and Help collect what the dialog reports through its Error and
    // ShowHelp hooks.
    std::unique_ptr<TOptionsDlg> Dlg;
    QStringList Errors;
    QList<int> Help;
  };
  // Builds the dialog with recording hooks, fills it from ini, selects the page, shows it and
  // waits for it to become active. It returns nullptr when activation times out, so every caller
  // checks QVERIFY(s) before using it.
  static std::unique_ptr<Shown> show(const TBrivvIni& ini, int page = 0) {
    auto s = std::make_unique<Shown>();
    TOptionsHooks hooks;
    // The Shown lives on the heap, so handing the unique_ptr back to the caller does not move it,
    // and the pointer captured by both hooks stays valid for the dialog's life.
    Shown* raw = s.get();
    hooks.Error = [raw](const QString& text) { raw->Errors << text; };
    hooks.ShowHelp = [raw](int context) { raw->Help << context; };
    s->Dlg = std::make_unique<TOptionsDlg>(nullptr, hooks);
    s->Dlg->Fill(ini);
    // The page is chosen before show(), so it is already current when the window first appears and
    // when focus and keys are used.
    s->Dlg->PageControl1->setCurrentIndex(page);
    s->Dlg->show();
    QApplication::setActiveWindow(s->Dlg.get());
    // Key presses go to the active window's focus widget, so mnemonic and Tab cases would send
    // keys nowhere if the dialog never became active.
    if (!QTest::qWaitForWindowActive(s->Dlg.get())) return nullptr;
    return s;
  }

  // Clicks the centre of the row's visual rectangle inside the viewport, as a user would, so the
  // dialog's own click handling runs instead of a selection set by code.
  static void clickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

 private slots:
  // Serves one paragraph and a link to big.zip wrapped around an image thumb.gif. While linked
  // images are shown, the file list counts both names.
  void initTestCase() {
    m_server.On("/page.html", [](const auto&) {
      return HttpResponse::Text(
          "<html><body><p>Words</p><a href=\"big.zip\"><img src=\"thumb.gif\" alt=\"T\"></a>"
          "</body></html>");
    });
  }

  // Checks the dialog as first opened: three tabs in order, the name edit and Remove greyed until
  // a row is chosen, OK as default button, the stored rows with their check states, and a shared
  // text colour on the list and the sound edit.
  void dialogLooks() {
    TBrivvIni ini(stored());
    ini.Load();
    auto s = show(ini);
    QVERIFY(s);
    TOptionsDlg& d = *s->Dlg;
    QCOMPARE(d.windowTitle(), QString("Brivv Options"));
    QCOMPARE(d.PageControl1->count(), 3);
    QCOMPARE(d.PageControl1->tabText(0), QString("File Types"));
    QCOMPARE(d.PageControl1->tabText(1), QString("Display"));
    QCOMPARE(d.PageControl1->tabText(2), QString("Brivv!"));
    QVERIFY(!d.ExtensionEdit->isEnabled());
    QVERIFY(!d.RemoveExtensionBtn->isEnabled());
    QVERIFY(d.OKBtn->isDefault());
    QCOMPARE(d.HelpBtn->text(), QString("&Help"));
    QCOMPARE(d.BrowseSoundsBtn->text(), QString("Browse..."));
    QCOMPARE(rows(d.FileTypesCLB), QStringList({"JPG+", "ZIP-", "GIF+"}));
    QCOMPARE(d.FileTypesCLB->palette().color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(d.DoneSoundNameEdit->palette().color(QPalette::Text), QColor(0, 0, 128));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(d.minimumSize(), d.maximumSize());  // fixed size
  }

  // Each row names a QToolButton or QAction on the main form by object name, with the page the
  // dialog must show when it is opened from there.
  void pageOfEachCaller_data() {
    QTest::addColumn<QString>("caller");
    QTest::addColumn<int>("page");
    QTest::newRow("File menu: File Types") << "Options2" << 0;
    QTest::newRow("tool-bar button: File Types") << "OptionsSB" << 0;
    QTest::newRow("link list's Properties: Display") << "MILinkProperties" << 1;
    QTest::newRow("file list's Properties: File Types") << "MIFileProperties" << 0;
    QTest::newRow("save-to files' Properties: File Types") << "Properties1" << 0;
    QTest::newRow("save-to directory's Properties: File Types") << "Preferences1" << 0;
  }
  // The WhenOpen handler records the page the dialog opened on and clicks Cancel so the modal call
  // returns. If no dialog opens, shown stays -1 and the compare fails.
  void pageOfEachCaller() {
    QFETCH(QString, caller);
    QFETCH(int, page);
    TMainForm form({}, stored());
    int shown = -1;
    WhenOpen<TOptionsDlg>([&shown](TOptionsDlg* dlg) {
      shown = dlg->PageControl1->currentIndex();
      dlg->CancelBtn->click();
    });
    // A tool button with the name is clicked. Otherwise the name must be an enabled QAction, which
    // is triggered.
    if (auto* button = form.findChild<QToolButton*>(caller)) {
      button->click();
    } else {
      QAction* item = form.findChild<QAction*>(caller);
      QVERIFY(item && item->isEnabled());
      item->trigger();
    }
    QCOMPARE(shown, page);
  }

  // ShowOptionsDialog's number counts pages from 1: 1, 2 and 3 give pages 0, 1 and 2. Both 0 and
  // 9, which lies past the three pages, fall back to the first page.
  void pageNumbers_data() {
    QTest::addColumn<unsigned>("number");
    QTest::addColumn<int>("page");
    QTest::newRow("0: first") << 0u << 0;
    QTest::newRow("1: first") << 1u << 0;
    QTest::newRow("2: second") << 2u << 1;
    QTest::newRow("3: third") << 3u << 2;
    QTest::newRow("past the pages: first") << 9u << 0;
  }
  void pageNumbers() {
    QFETCH(unsigned, number);
    QFETCH(int, page);
    TBrivvIni ini(stored());
    ini.Load();
    int shown = -1;
    WhenOpen<TOptionsDlg>([&shown](TOptionsDlg* dlg) {
      shown = dlg->PageControl1->currentIndex();
      dlg->CancelBtn->click();
    });
    // The handler cancels, so the call must return mrCancel; the page it recorded is then checked.
    QCOMPARE(ShowOptionsDialog(nullptr, ini, number), mrCancel);
    QCOMPARE(shown, page);
  }

  // Every option goes into its own control and back into its own field: all flipped from
  // one pattern, then all flipped back from the other.
  void everyOptionFillsAndWritesBack_data() {
    QTest::addColumn<bool>("start");
    QTest::newRow("all off, turned on") << false;
    QTest::newRow("all on, turned off") << true;
  }
  // The handler first checks that every control was filled from ini, then sets each to the
  // opposite value. It clicks OK only when all checks held and Cancel otherwise, so a fill error
  // shows up as the mrOk compare failing.
  void everyOptionFillsAndWritesBack() {
    QFETCH(bool, start);
    const TSettingsPaths paths = stored();
    TBrivvIni ini(paths);
    ini.Load();
    // The eight bool options, in the same order as the boxes list and rereadFields, so index i
    // pairs a field with its check box and its reread value.
    bool* fields[] = {&ini.ShowTags,
                      &ini.ShowHeaderInfo,
                      &ini.ShowLinkedImages,
                      &ini.ShowSelectedFileTypesOnly,
                      &ini.AccumulateLinksAndFiles,
                      &ini.OverwriteFile,
                      &ini.MinimizeWhenBrivving,
                      &ini.RestoreWhenDone};
    // Every bool option starts with the row's value, so one comparison per box proves each control
    // was filled from its own field.
    for (bool* f : fields) *f = start;
    ini.ExtendedSelect = true;  // no control: kept as it is
    ini.DownloadsAtOnce = start ? 8 : 1;
    ini.CaCertificateFile = start ? "/etc/company-ca.pem" : "";
    ini.CookiesFile = start ? "/home/me/cookies.txt" : "";
    // Stored in bytes: 200 * 1024 = 204800, which the rate edit must show as "200k".
    ini.LimitRate = start ? 200 * 1024 : 0;
    // Saved, so the file on disk starts from these values and the reread after OK shows only what
    // OK wrote.
    ini.Save();
    WhenOpen<TOptionsDlg>([start](TOptionsDlg* dlg) {
      // The CA file on the same page: typed in, it is written back.
      const bool caFilled =
          dlg->CaCertificateFileEdit->text() == (start ? "/etc/company-ca.pem" : "");
      // With start true, keyClicks of "" types nothing and the Delete below removes the selected
      // text, leaving the edit empty. With start false, the empty edit receives the new path.
      dlg->CaCertificateFileEdit->selectAll();
      QTest::keyClicks(dlg->CaCertificateFileEdit, start ? "" : "/home/me/my-ca.pem");
      if (start) QTest::keyClick(dlg->CaCertificateFileEdit, Qt::Key_Delete);
      // The cookies file and the rate limit, as the user types them; the rate takes only
      // what a rate can hold ("x" is refused).
      const bool cookiesFilled =
          dlg->CookiesFileEdit->text() == (start ? "/home/me/cookies.txt" : "") &&
          dlg->LimitRateEdit->text() == (start ? "200k" : "");
      // Both edits are emptied the same way, by selecting everything and pressing Delete, before
      // any new text is typed.
      for (QLineEdit* edit : {dlg->CookiesFileEdit, dlg->LimitRateEdit}) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
      }
      if (!start) {
        QTest::keyClicks(dlg->CookiesFileEdit, "/home/me/session.txt");
        QTest::keyClicks(dlg->LimitRateEdit, "1.5Mx");
      }
      const bool rateTyped = dlg->LimitRateEdit->text() == (start ? "" : "1.5M");
      // "Downloads at once" on the Brivv! page: 1 to 8, filled and written back.
      const bool spinFilled = dlg->DownloadsAtOnceSE->value() == (start ? 8 : 1) &&
                              dlg->DownloadsAtOnceSE->minimum() == 1 &&
                              dlg->DownloadsAtOnceSE->maximum() == 64;
      // The spin box is moved to a third value (2 or 4), different from both starting values, so
      // the stored number can only have come from the dialog.
      dlg->DownloadsAtOnceSE->setValue(start ? 2 : 4);
      const QList<QCheckBox*> boxes = {dlg->ShowTagsCB,
                                       dlg->ShowHeaderInfoCB,
                                       dlg->ShowLinkedImagesCB,
                                       dlg->ShowSelectedFileTypesOnlyCB,
                                       dlg->AccumulateLinksAndFilesCB,
                                       dlg->OverwriteFileCB,
                                       dlg->MinimizeWhenBrivvingCB,
                                       dlg->RestoreWhenDoneCB};
      bool filled = true;
      // Checks each box against start before flipping it. A single mismatch clears filled for
      // good, because the && keeps it false.
      for (QCheckBox* b : boxes) {
        filled = filled && b->isChecked() == start;
        b->setChecked(!start);
      }
      if (filled && spinFilled && caFilled && cookiesFilled && rateTyped)
        dlg->OKBtn->click();
      else
        dlg->CancelBtn->click();
    });
    // Returns mrOk only if every fill check in the handler held.
    QCOMPARE(ShowOptionsDialog(nullptr, ini, 0), mrOk);
    TBrivvIni reread(paths);
    reread.Load();
    bool* rereadFields[] = {&reread.ShowTags,
                            &reread.ShowHeaderInfo,
                            &reread.ShowLinkedImages,
                            &reread.ShowSelectedFileTypesOnly,
                            &reread.AccumulateLinksAndFiles,
                            &reread.OverwriteFile,
                            &reread.MinimizeWhenBrivving,
                            &reread.RestoreWhenDone};
    // Both the in-memory ini handed to the dialog and the file reread from disk must hold the
    // flipped value, so OK both writes back to the object and saves it.
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      QCOMPARE(*fields[i], !start);
      QCOMPARE(*rereadFields[i], !start);
    }
    QVERIFY(reread.ExtendedSelect);
    QCOMPARE(reread.DownloadsAtOnce, start ? 2 : 4);
    QCOMPARE(reread.CaCertificateFile, std::string(start ? "" : "/home/me/my-ca.pem"));
    QCOMPARE(reread.CookiesFile, std::string(start ? "" : "/home/me/session.txt"));
    QCOMPARE(reread.LimitRate, start ? 0 : 1536 * 1024);
  }

  // Makes every kind of edit, then cancels. The file bytes must match the snapshot taken before,
  // and the in-memory ini must keep its three rows and its false ShowTags.
  void cancelLeavesTheStoreByteForByte() {
    const TSettingsPaths paths = stored();
    TBrivvIni ini(paths);
    ini.Load();
    const QByteArray before = readAll(iniPath(paths));
    WhenOpen<TOptionsDlg>([](TOptionsDlg* dlg) {
      // In order: add a row and type "png", type "X" into row 0's name, then select row 1 and
      // remove it.
      dlg->AddExtensionBtn->click();
      QTest::keyClicks(dlg->ExtensionEdit, "png");
      clickRow(dlg->FileTypesCLB, 0);
      QTest::keyClicks(dlg->ExtensionEdit, "X");
      clickRow(dlg->FileTypesCLB, 1);
      dlg->RemoveExtensionBtn->click();
      dlg->ShowTagsCB->setChecked(true);
      dlg->CancelBtn->click();
    });
    QCOMPARE(ShowOptionsDialog(nullptr, ini, 1), mrCancel);
    QCOMPARE(readAll(iniPath(paths)), before);
    QCOMPARE(extNames(ini), QStringList({"JPG+", "ZIP-", "GIF+"}));
    QVERIFY(!ini.ShowTags);
  }

  void okStoresTheRowsAsShown() {
    const TSettingsPaths paths = stored();
    TBrivvIni ini(paths);
    ini.Load();
    // The list is changed in memory only. The file written on OK holds exactly these two rows, not
    // the three stored on disk.
    ini.ClearExtensions();
    ini.AddExtension("JPG", true);
    ini.AddExtension("ZIP", true);
    WhenOpen<TOptionsDlg>([](TOptionsDlg* dlg) {
      dlg->FileTypesCLB->item(1)->setCheckState(Qt::Unchecked);
      dlg->OKBtn->click();
    });
    // Each row is written as EXTi=NAME;T or ;F by its check state, after ExtCount. The ZIP row
    // unchecked in the dialog therefore becomes "EXT1=ZIP;F".
    QCOMPARE(ShowOptionsDialog(nullptr, ini, 1), mrOk);
    const QByteArray file = readAll(iniPath(paths));
    QVERIFY2(file.contains("ExtCount=2\n"), file.constData());
    QVERIFY(file.contains("EXT0=JPG;T\n"));
    QVERIFY(file.contains("EXT1=ZIP;F\n"));
  }

  // New appends a checked "(NEW)" row and enables the edit, focused with its text selected, so
  // typing replaces it. The typed "png" renames the current row live and is shown as "PNG".
  void newThenTypingNamesANewCheckedRow() {
    TBrivvIni ini(stored());
    ini.Load();
    auto s = show(ini);
    QVERIFY(s);
    TOptionsDlg& d = *s->Dlg;
    QTest::mouseClick(d.AddExtensionBtn, Qt::LeftButton);
    QVERIFY(d.ExtensionEdit->isEnabled());
    QVERIFY(d.ExtensionEdit->hasFocus());
    QCOMPARE(d.ExtensionEdit->selectedText(), QString("(NEW)"));
    QCOMPARE(rows(d.FileTypesCLB).last(), QString("(NEW)+"));
    QTest::keyClicks(d.ExtensionEdit, "png");
    QCOMPARE(rows(d.FileTypesCLB), QStringList({"JPG+", "ZIP-", "GIF+", "PNG+"}));
    QCOMPARE(d.FileTypesCLB->currentRow(), 3);
    // Clicking another row shows it in the edit without renaming anything.
    clickRow(d.FileTypesCLB, 1);
    QCOMPARE(d.ExtensionEdit->text(), QString("ZIP"));
    QCOMPARE(rows(d.FileTypesCLB), QStringList({"JPG+", "ZIP-", "GIF+", "PNG+"}));
    // Renaming keeps the row's check state.
    QTest::keyClick(d.ExtensionEdit, Qt::Key_Backspace);
    QCOMPARE(rows(d.FileTypesCLB), QStringList({"JPG+", "ZI-", "GIF+", "PNG+"}));
    // The unchanged "(NEW)" and an emptied name are stored as shown.
    QTest::mouseClick(d.AddExtensionBtn, Qt::LeftButton);
    QTest::mouseClick(d.AddExtensionBtn, Qt::LeftButton);
    QTest::keyClick(d.ExtensionEdit, Qt::Key_Delete);
    // WriteBack is called directly, without clicking OK, on a fresh TBrivvIni for the same paths,
    // so the result shows exactly what the dialog writes.
    TBrivvIni out(ini.Paths());
    d.WriteBack(out);
    QCOMPARE(extNames(out), QStringList({"JPG+", "ZI-", "GIF+", "PNG+", "(NEW)+", "+"}));
  }

  // New leaves Remove as it was: greyed when no row had been clicked, on when one had.
  void newLeavesRemoveAsItWas_data() {
    // A value of 1 clicks the middle row before New; -1 clicks nothing.
    QTest::addColumn<int>("clicked");  // the row clicked before New, -1 for none
    QTest::newRow("no row clicked: Remove stays greyed") << -1;
    QTest::newRow("a row clicked: Remove stays on") << 1;
  }
  void newLeavesRemoveAsItWas() {
    QFETCH(int, clicked);
    TBrivvIni ini(stored());
    ini.Load();
    auto s = show(ini);
    QVERIFY(s);
    TOptionsDlg& d = *s->Dlg;
    if (clicked >= 0) clickRow(d.FileTypesCLB, clicked);
    const bool before = d.RemoveExtensionBtn->isEnabled();
    // Remove is enabled only once a row has been clicked.
    QCOMPARE(before, clicked >= 0);
    QTest::mouseClick(d.AddExtensionBtn, Qt::LeftButton);
    QCOMPARE(rows(d.FileTypesCLB).last(), QString("(NEW)+"));
    QCOMPARE(d.RemoveExtensionBtn->isEnabled(), before);
    // A click on the new row then offers Remove, as a click on any row does.
    clickRow(d.FileTypesCLB, d.FileTypesCLB->count() - 1);
    QVERIFY(d.RemoveExtensionBtn->isEnabled());
  }

  // Alt+H is Help's on every page, also on Display, whose header box now has Alt+I.
  void altHIsHelpOnEveryPage() {
    TBrivvIni ini(stored());
    ini.Load();
    // Builds a fresh dialog for each page, so Help starts empty and exactly one entry, 61, is
    // expected on every page.
    for (int page = 0; page < TOptionsDlg::kPageCount; ++page) {
      auto s = show(ini, page);
      QVERIFY(s);
      s->Dlg->OKBtn->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
      // Retried for a while, because the Help button's mnemonic delivers its click a moment after
      // the key.
      QTRY_COMPARE(s->Help, QList<int>({61}));
      s->Errors.clear();
    }
  }

  // Columns: the names to store, all checked; the row to remove; the rows left; and the row
  // expected selected afterwards, or -1 for none. Removing B from A, B, C leaves A, C, with row 1,
  // now C, selected.
  void removeReselects_data() {
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selected");
    QTest::newRow("middle of three: the row that moved up")
        << QStringList{"A", "B", "C"} << 1 << QStringList{"A+", "C+"} << 1;
    QTest::newRow("last of three: the new last")
        << QStringList{"A", "B", "C"} << 2 << QStringList{"A+", "B+"} << 1;
    QTest::newRow("first of three: the new first")
        << QStringList{"A", "B", "C"} << 0 << QStringList{"B+", "C+"} << 0;
    QTest::newRow("the only row: none") << QStringList{"A"} << 0 << QStringList{} << -1;
  }
  void removeReselects() {
    QFETCH(QStringList, start);
    QFETCH(int, removed);
    QFETCH(QStringList, left);
    QFETCH(int, selected);
    TBrivvIni ini(stored());
    ini.Load();
    ini.ClearExtensions();
    for (const QString& name : start) ini.AddExtension(name.toStdString(), true);
    auto s = show(ini);
    QVERIFY(s);
    TOptionsDlg& d = *s->Dlg;
    // Remove needs a selected row, so the row is clicked first, as a user would.
    clickRow(d.FileTypesCLB, removed);
    QVERIFY(d.RemoveExtensionBtn->isEnabled());
    QTest::mouseClick(d.RemoveExtensionBtn, Qt::LeftButton);
    QCOMPARE(rows(d.FileTypesCLB), left);
    // With rows left, the reselected row is current and selected, its name is in the edit, and
    // Remove stays enabled.
    if (selected >= 0) {
      QCOMPARE(d.FileTypesCLB->currentRow(), selected);
      QVERIFY(d.FileTypesCLB->item(selected)->isSelected());
      QCOMPARE(d.ExtensionEdit->text() + "+", left[selected]);
      QVERIFY(d.RemoveExtensionBtn->isEnabled());
    } else {
      // With the list empty, nothing is selected and Remove is greyed. Text typed into the edit
      // must not create a row, so the count stays 0.
      QVERIFY(d.FileTypesCLB->selectedItems().isEmpty());
      QVERIFY(!d.RemoveExtensionBtn->isEnabled());
      QCOMPARE(d.ExtensionEdit->text(), start[removed]);  // kept, renaming nothing
      d.ExtensionEdit->setText("Q");
      QCOMPARE(d.FileTypesCLB->count(), 0);
    }
  }

  // A name must not break the "NAME;T" entry of brivv.ini: the edit refuses ";" and control
  // characters (a pasted line break); everything else is stored and read back as it stands.
  void badNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed semicolon refused") << "A;T" << false << "AT";
    QTest::newRow("pasted semicolon refused") << "A;T" << true << "";
    QTest::newRow("pasted line break refused") << "A\nB" << true << "";
    QTest::newRow("pasted carriage return refused") << "A\rB" << true << "";
    QTest::newRow("equals sign kept") << "a=b" << false << "A=B";
    QTest::newRow("10,000 characters kept") << QString(10000, 'x') << true << QString(10000, 'X');
    QTest::newRow("leading blank kept") << " gz" << false << " GZ";
  }
  // Each row adds a row, clears its "(NEW)" text, inserts the name and clicks OK. The reread file
  // must hold the new name after the three stored rows.
  void badNames() {
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    const TSettingsPaths paths = stored();
    TBrivvIni ini(paths);
    ini.Load();
    WhenOpen<TOptionsDlg>([typed, pasted](TOptionsDlg* dlg) {
      dlg->AddExtensionBtn->click();
      dlg->ExtensionEdit->clear();
      if (pasted) {
        dlg->ExtensionEdit->insert(typed);
      } else {
        // One insert per character, so a refused character is dropped on its own while the rest of
        // the name stays.
        for (const QChar c : typed) dlg->ExtensionEdit->insert(QString(c));
      }
      dlg->OKBtn->click();
    });
    QCOMPARE(ShowOptionsDialog(nullptr, ini, 0), mrOk);
    TBrivvIni reread(paths);
    reread.Load();
    QCOMPARE(extNames(reread), QStringList({"JPG+", "ZIP-", "GIF+", shown + "+"}));
  }

  // Columns: how the sound name is made, the one error expected on leaving the edit (empty for
  // none), and whether Bark ends up chosen. Only an existing readable file switches to Play.
  void soundFileCheckedOnLeavingTheEdit_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("bark");
    QTest::newRow("empty: not found, Bark") << "empty"
                                            << "Sound file not found." << true;
    QTest::newRow("missing: not found, Bark") << "missing"
                                              << "Sound file not found." << true;
    QTest::newRow("a directory: not found, Bark") << "directory"
                                                  << "Sound file not found." << true;
    QTest::newRow("unreadable: cannot be read, Bark") << "unreadable"
                                                      << "Sound file cannot be read." << true;
    QTest::newRow("an existing file: Play") << "file"
                                            << "" << false;
  }
  void soundFileCheckedOnLeavingTheEdit() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, bark);
    // Removing read permission does not stop the root user from reading, so the unreadable row
    // would not produce its error.
    if (kind == "unreadable" && ::geteuid() == 0) QSKIP("root reads every file");
    const TSettingsPaths paths = stored();
    const QString dir = QString::fromStdString(paths.ConfigDir);
    QString name;
    // The "empty" kind matches no branch, so name stays empty.
    if (kind == "missing") name = dir + "/none.wav";
    // The configuration directory itself exists but is not a file, so it must count as not found.
    if (kind == "directory") name = dir;
    if (kind == "file" || kind == "unreadable") {
      name = dir + "/done.wav";
      QFile f(name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("RIFF");
      f.close();
      // Only the owner's write bit is left, so opening the file for reading fails for anyone but
      // root.
      if (kind == "unreadable") QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
    }
    TBrivvIni ini(paths);
    ini.Load();
    ini.PlaySoundWhenDone = !bark;
    ini.BarkWhenDone = bark;
    ini.DoneSoundName = name.toStdString();
    auto s = show(ini, 2);
    QVERIFY(s);
    TOptionsDlg& d = *s->Dlg;
    d.PlaySoundWhenDoneCB->setChecked(bark);  // the opposite of what the check will choose
    d.DoneSoundNameEdit->setFocus();
    QVERIFY(d.DoneSoundNameEdit->hasFocus());
    // Tab moves focus out of the edit; leaving it runs the check that reports through the Error
    // hook and sets the radios.
    QTest::keyClick(d.DoneSoundNameEdit, Qt::Key_Tab);
    QVERIFY(!d.DoneSoundNameEdit->hasFocus());
    QCOMPARE(s->Errors, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(d.BarkWhenDoneCB->isChecked(), bark);
    QCOMPARE(d.PlaySoundWhenDoneCB->isChecked(), !bark);
    QCOMPARE(d.DoneSoundNameEdit->text(), name);  // the name stays and is stored on OK
    // Whatever the check decided, the name is kept in the edit and written back unchanged.
    TBrivvIni out(paths);
    d.WriteBack(out);
    QCOMPARE(QString::fromStdString(out.DoneSoundName), name);
  }

  // The ChooseSoundFile hook receives the edit's text through its reference argument. Returning
  // false leaves both the edit and Play as they were; returning true with a new path puts that
  // path in the edit and checks Play.
  void browseChoosesAFile() {
    const TSettingsPaths paths = stored();
    const QString wav = QString::fromStdString(paths.ConfigDir) + "/bark.wav";
    QFile f(wav);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TBrivvIni ini(paths);
    ini.Load();
    // Each pass builds its own dialog, first declining the choice and then accepting it, so the
    // two outcomes never affect each other.
    for (const bool choose : {false, true}) {
      QString startName;
      TOptionsHooks hooks;
      hooks.ChooseSoundFile = [&](QString& fileName) {
        startName = fileName;
        if (choose) fileName = wav;
        return choose;
      };
      TOptionsDlg d(nullptr, hooks);
      d.Fill(ini);
      d.DoneSoundNameEdit->setText("start.wav");
      // The slot is called directly, without the dialog being shown; the hook runs inside this
      // call, before the checks below.
      d.BrowseSoundsBtnClick();
      QCOMPARE(startName, QString("start.wav"));
      QCOMPARE(d.DoneSoundNameEdit->text(), choose ? wav : QString("start.wav"));
      QCOMPARE(d.PlaySoundWhenDoneCB->isChecked(), choose);
      QVERIFY(!d.BarkWhenDoneCB->isChecked());  // stored false, and Play wins when chosen
    }
  }

  // Columns: the stored Bark and Play flags, then the radios expected after filling. When both
  // flags are stored true, Bark wins; with neither set, no radio is checked. The reread after OK
  // must match what was shown.
  void soundRadioButtons_data() {
    QTest::addColumn<bool>("bark");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("barkShown");
    QTest::addColumn<bool>("playShown");
    QTest::newRow("both true: Bark") << true << true << true << false;
    QTest::newRow("both false: neither") << false << false << false << false;
    QTest::newRow("Play only") << false << true << false << true;
    QTest::newRow("Bark only") << true << false << true << false;
  }
  void soundRadioButtons() {
    QFETCH(bool, bark);
    QFETCH(bool, play);
    QFETCH(bool, barkShown);
    QFETCH(bool, playShown);
    const TSettingsPaths paths = stored();
    TBrivvIni ini(paths);
    ini.Load();
    ini.BarkWhenDone = bark;
    ini.PlaySoundWhenDone = play;
    bool barkSeen = false;
    bool playSeen = false;
    WhenOpen<TOptionsDlg>([&](TOptionsDlg* dlg) {
      barkSeen = dlg->BarkWhenDoneCB->isChecked();
      playSeen = dlg->PlaySoundWhenDoneCB->isChecked();
      dlg->OKBtn->click();
    });
    // Number 3 opens the third page, the one holding both radios, going by the numbering checked
    // in pageNumbers.
    QCOMPARE(ShowOptionsDialog(nullptr, ini, 3), mrOk);
    QCOMPARE(barkSeen, barkShown);
    QCOMPARE(playSeen, playShown);
    TBrivvIni reread(paths);
    reread.Load();
    QCOMPARE(reread.BarkWhenDone, barkShown);
    QCOMPARE(reread.PlaySoundWhenDone, playShown);
  }

  // ConfigDir lies under a regular file, so the settings cannot be written there. OK still returns
  // mrOk, reports one error through the hook, and the in-memory ini keeps the changed option.
  void failedSaveIsReported() {
    // The configuration directory's parent is a file: nothing can be written there.
    const QString blocker = m_tmp.path() + "/blocker";
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TSettingsPaths paths;
    paths.ConfigDir = (blocker + "/config").toStdString();
    paths.DataDir = (m_tmp.path() + "/blocked-data").toStdString();
    TBrivvIni ini(paths);
    ini.Load();
    QStringList errors;
    TOptionsHooks hooks;
    hooks.Error = [&errors](const QString& text) { errors << text; };
    WhenOpen<TOptionsDlg>([](TOptionsDlg* dlg) {
      dlg->ShowTagsCB->setChecked(true);
      dlg->OKBtn->click();
    });
    // The hooks are passed as the fourth argument, so the save error arrives in errors rather than
    // in a message box.
    QCOMPARE(ShowOptionsDialog(nullptr, ini, 2, hooks), mrOk);
    QCOMPARE(errors.size(), 1);
    // The message must begin with this text, followed by "\r" and then the reason.
    QVERIFY2(errors[0].startsWith("The settings could not be saved:\r"), qPrintable(errors[0]));
    QVERIFY(ini.ShowTags);  // the run goes on with the option
  }

  // Columns: the widget to focus by object name, the page holding it, and the context F1 must
  // give. Some widgets have their own context, some use their group's, and others fall back to the
  // dialog's 61.
  void helpContexts_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("context");
    QTest::newRow("file types list") << "FileTypesCLB" << 0 << 1000;
    QTest::newRow("New") << "AddExtensionBtn" << 0 << 1020;
    QTest::newRow("overwrite: the dialog's") << "OverwriteFileCB" << 0 << 61;
    QTest::newRow("Show Tags: its group's") << "ShowTagsCB" << 1 << 2000;
    QTest::newRow("Show Linked Images: its group's") << "ShowLinkedImagesCB" << 1 << 2010;
    QTest::newRow("sound edit: its group's") << "DoneSoundNameEdit" << 2 << 3000;
    QTest::newRow("OK: the dialog's") << "OKBtn" << 0 << 61;
  }
  void helpContexts() {
    QFETCH(QString, focus);
    QFETCH(int, page);
    QFETCH(int, context);
    TBrivvIni ini(stored());
    ini.Load();
    ini.BarkWhenDone = true;
    auto s = show(ini, page);
    QVERIFY(s);
    auto* w = s->Dlg->findChild<QWidget*>(focus);
    QVERIFY(w);
    w->setFocus();
    // F1 is answered by the help's application-wide key handler.
    QCOMPARE(HelpContextForF1(w), context);
    QTest::mouseClick(s->Dlg->HelpBtn, Qt::LeftButton);
    s->Errors.clear();  // leaving the sound edit checks its (empty) name
    QCOMPARE(s->Help, QList<int>({61}));
  }

  // Columns: the page to show, the Alt letter, and the object name that must end up focused. Alt+F
  // is listed on two pages with different targets, so a mnemonic resolves on the current page.
  void mnemonicsMoveTheFocus_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("target");
    QTest::newRow("Alt+F: file types") << 0 << 'F' << "FileTypesCLB";
    QTest::newRow("Alt+N: New") << 0 << 'N' << "ExtensionEdit";  // New focuses the edit
    QTest::newRow("Alt+O: overwrite") << 0 << 'O' << "OverwriteFileCB";
    QTest::newRow("Alt+T: Show Tags") << 1 << 'T' << "ShowTagsCB";
    QTest::newRow("Alt+I: Show Header Info") << 1 << 'I' << "ShowHeaderInfoCB";
    QTest::newRow("Alt+F: selected types only") << 1 << 'F' << "ShowSelectedFileTypesOnlyCB";
    QTest::newRow("Alt+L: linked images") << 1 << 'L' << "ShowLinkedImagesCB";
    QTest::newRow("Alt+A: accumulate") << 1 << 'A' << "AccumulateLinksAndFilesCB";
    QTest::newRow("Alt+M: minimize") << 2 << 'M' << "MinimizeWhenBrivvingCB";
    QTest::newRow("Alt+R: restore") << 2 << 'R' << "RestoreWhenDoneCB";
    QTest::newRow("Alt+B: bark") << 2 << 'B' << "BarkWhenDoneCB";
    QTest::newRow("Alt+S: play sound") << 2 << 'S' << "PlaySoundWhenDoneCB";
  }
  void mnemonicsMoveTheFocus() {
    QFETCH(int, page);
    QFETCH(char, letter);
    QFETCH(QString, target);
    TBrivvIni ini(stored());
    ini.Load();
    auto s = show(ini, page);
    QVERIFY(s);
    // Focus starts on OK, so a focus change can only come from the mnemonic.
    s->Dlg->OKBtn->setFocus();
    QTest::keyClick(s->Dlg.get(), letter, Qt::AltModifier);
    // A push button's mnemonic clicks it a moment later.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "",
                 target);
  }

  // End to end: an option confirmed in the dialog is in brivv.ini at once; the lists already
  // shown stay as they are, and the next page retrieved obeys the new options.
  void confirmedOptionsReachTheStoreAndTheNextPage() {
    const TSettingsPaths paths = stored();
    TMainForm form({QString::fromStdString(m_server.Url("/page.html"))}, paths);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TBrivvController& c = form.Controller();
    c.GoButtonClick();
    // Polls Idle for up to 20 seconds, so the checks below run only after the page has been
    // fetched and parsed.
    QVERIFY(QTest::qWaitFor([&c] { return c.Idle(); }, 20000));
    auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(memo->toPlainText().contains("Words"));
    QVERIFY(!memo->toPlainText().contains("href"));
    QCOMPARE(c.Lists.FileView.Count(), std::size_t{2});  // big.zip and the linked thumb.gif

    WhenOpen<TOptionsDlg>([](TOptionsDlg* dlg) {
      dlg->PageControl1->setCurrentIndex(1);
      dlg->ShowTagsCB->setChecked(true);
      dlg->ShowLinkedImagesCB->setChecked(false);
      dlg->OKBtn->click();
    });
    // Triggering the action runs the modal dialog, and the handler has clicked OK before trigger()
    // returns. The file is therefore read only after the dialog has saved.
    form.findChild<QAction*>("Options2")->trigger();
    const QByteArray file = readAll(iniPath(paths));
    QVERIFY(file.contains("ShowTags=1\n"));
    QVERIFY(file.contains("ShowLinkedImages=0\n"));
    QCOMPARE(c.Lists.FileView.Count(), std::size_t{2});
    QVERIFY(!memo->toPlainText().contains("href"));

    // The same page is fetched again, now under the new options.
    c.GoButtonClick();
    QVERIFY(QTest::qWaitFor([&c] { return c.Idle(); }, 20000));
    QVERIFY2(memo->toPlainText().contains("a href=\"big.zip\""), qPrintable(memo->toPlainText()));
    QCOMPARE(c.Lists.FileView.Count(), std::size_t{1});
    QCOMPARE(QString::fromStdString(c.Lists.FileView[0].Caption), QString("big.zip"));
  }
};

// The test home is prepared before QApplication is created, then all cases run through qExec with
// the command-line arguments.
int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstOptionsDlg t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_options_dlg.moc"
