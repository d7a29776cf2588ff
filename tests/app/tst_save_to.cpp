// The save-to panes: opening directories, the file operations with their questions and
// texts, the file pane's model and its coalesced re-reads.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>

#include "gui_test_support.h"
#include "saveto/file_ops.h"
#include "saveto/qt/file_name_model.h"
#include "saveto/qt/save_to_panes.h"
#include "saveto/qt/save_to_widgets.h"
#include "saveto/qt/select_dir_dlg.h"

using namespace brivv;

namespace {

// Writes the content, one "x" by default, so the file exists and is not empty. A failed open is
// recorded through QVERIFY, which returns from this helper only; the calling test goes on.
void touch(const QString& path, const QByteArray& content = "x") {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(content);
}

// A file that cannot be opened reads as "<missing>" rather than as an empty array, so a QCOMPARE
// against the expected content prints something readable when a file is absent.
QByteArray contentOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Hooks answering from scripts and recording every question.
struct ScriptedHooks {
  // The callbacks below capture this, so a ScriptedHooks must stay where it was built for as long
  // as the panes may call them; a copied or moved struct would still answer into the original's
  // lists.
  TSaveToHooks hooks;
  // Every text passed to Message, in the order asked, whatever its kind or buttons.
  QStringList messages;
  // Answers are taken front first, one per question.
  std::deque<TModalResult> answers;  // for messages; OK when empty
  // Written back by AskText only for the exact New Directory question.
  QString typedName = QStringLiteral("New Folder");
  // AskText still writes typedName but returns false, as a cancelled input box would.
  bool typeCancels = false;
  QString chosenDirectory;  // the select dialog's answer; empty: Cancel
  // Captions of the directory questions, recorded even when the answer is Cancel.
  QStringList selectCaptions;
  // Paths handed to Trash, recorded before the removal is tried.
  QStringList trashed;
  // Paths handed to Open; nothing is actually opened.
  QStringList opened;

  ScriptedHooks() {
    // Records the text, then pops the next scripted answer. Once the script runs out every
    // question gets mrOk, so a test scripts only up to its last answer that differs: {mrOk, mrNo}
    // answers OK, then No, then OK to any later question.
    hooks.Message = [this](TMessageKind, const QString& text, TPaneButtons) {
      messages << text;
      if (answers.empty()) return mrOk;
      const TModalResult r = answers.front();
      answers.pop_front();
      return r;
    };
    // Answers only the New Directory question asked with "Directory" and the default "New Folder".
    // Any other caption, prompt or starting text is refused as a cancel, so an unexpected question
    // shows up as an action that did nothing.
    hooks.AskText = [this](const QString& caption, const QString& prompt, QString& text) {
      if (caption != "New Directory" || prompt != "Directory" || text != "New Folder") {
        return false;
      }
      text = typedName;
      return !typeCancels;
    };
    // An empty chosenDirectory stands for Cancel and leaves the directory argument untouched;
    // otherwise the chosen path is written back with mrOk.
    hooks.SelectDirectory = [this](const QString& caption, QString& directory) {
      selectCaptions << caption;
      if (chosenDirectory.isEmpty()) return mrCancel;
      directory = chosenDirectory;
      return mrOk;
    };
    // Really removes the path, recursively for a directory and with QFile::remove for a file, so a
    // test can check the disk afterwards. The return value reports whether the removal succeeded.
    hooks.Trash = [this](const QString& path) {
      trashed << path;
      return QDir(path).exists() ? QDir(path).removeRecursively() : QFile::remove(path);
    };
    hooks.Open = [this](const QString& path) { opened << path; };
  }
};

// Clears the selection first, so the selected rows end up as exactly the listed rows whose
// column-0 text is in names. Names not shown in the pane are skipped.
void selectFiles(TSaveToPanes& panes, const QStringList& names) {
  TFileListBox* box = panes.FileListBox();
  box->clearSelection();
  for (int row = 0; row < box->model()->rowCount(); ++row) {
    const QModelIndex i = box->model()->index(row, 0);
    if (names.contains(i.data().toString())) {
      box->selectionModel()->select(i, QItemSelectionModel::Select);
    }
  }
}

// The names in the file pane's model, in the model's own order.
QStringList paneNames(TSaveToPanes& panes) { return panes.FileListBox()->NameModel()->Names(); }

}  // namespace

class TstSaveTo : public QObject {
  Q_OBJECT

 private:
  // One temporary directory for the whole run, removed with the test object. Each test uses
  // subdirectories with its own names so no test sees another's files.
  QTemporaryDir m_root;
  // Creates the path with any missing parents and returns it. Called again with the same name, it
  // returns the existing directory with whatever an earlier call left there.
  QString dir(const QString& sub) {
    const QString p = m_root.path() + '/' + sub;
    QDir().mkpath(p);
    return p;
  }

 private slots:
  void pathHelpers() {
    // JoinPath puts exactly one "/" between the parts, whatever slashes either side brings, and an
    // empty base joins onto the root.
    QCOMPARE(JoinPath("/", "a.zip"), std::string("/a.zip"));
    QCOMPARE(JoinPath("/home/u", "a.zip"), std::string("/home/u/a.zip"));
    QCOMPARE(JoinPath("/home/u/", "a.zip"), std::string("/home/u/a.zip"));
    QCOMPARE(JoinPath("/home/u", "/a.zip"), std::string("/home/u/a.zip"));
    QCOMPARE(JoinPath("", "a.zip"), std::string("/a.zip"));
    std::string parent = "unchanged";
    // ParentPath keeps the trailing slash: "/home/u/dl" gives "/home/u/". For a path with no
    // directory part it returns false and leaves the output as it was.
    QVERIFY(ParentPath("/home/u/dl", parent));
    QCOMPARE(parent, std::string("/home/u/"));
    parent = "unchanged";
    QVERIFY(!ParentPath("nodir", parent));
    QCOMPARE(parent, std::string("unchanged"));
  }

  // On Linux letter case makes another directory; a link or a trailing "/" does not.
  void sameDirectoryIsTheSameDeviceAndInode_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("itself") << "Down"
                            << "Down" << true;
    QTest::newRow("trailing slash") << "Down"
                                    << "Down/" << true;
    QTest::newRow("through a link") << "Down"
                                    << "link" << true;
    QTest::newRow("through ..") << "Down"
                                << "Down/../Down" << true;
    QTest::newRow("other letter case") << "Down"
                                       << "dOWN" << false;
    QTest::newRow("another directory") << "Down"
                                       << "Down2" << false;
    // Even when neither path exists, two paths that differ only by a trailing slash still compare
    // as the same directory.
    QTest::newRow("neither exists, same text") << "gone"
                                               << "gone/" << true;
  }
  void sameDirectoryIsTheSameDeviceAndInode() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    const QString base = dir("same");
    // Every data row builds the same three directories and the link in "same". From the second row
    // on they already exist, so mkpath and link leave them as they are.
    for (const char* d : {"Down", "dOWN", "Down2"}) QDir().mkpath(base + '/' + d);
    // A symbolic link to "Down", used by the "through a link" row.
    QFile::link(base + "/Down", base + "/link");
    QCOMPARE(SameDirectory((base + '/' + a).toStdString(), (base + '/' + b).toStdString()), same);
  }

  void panesOpenADirectory() {
    const QString d = dir("open");
    touch(d + "/b.txt");
    touch(d + "/A.txt");
    QDir().mkpath(d + "/sub");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    // Counts DirectoryListBoxChange, which a successful open emits once.
    QSignalSpy changed(&panes, &TSaveToPanes::DirectoryListBoxChange);
    QVERIFY(panes.OpenDirectory(d));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(panes.Directory(), d);
    QCOMPARE(QString::fromStdString(panes.Path()), d);
    QCOMPARE(paneNames(panes), (QStringList{"A.txt", "b.txt"}));  // files only, case-blind order
    QVERIFY(panes.HasFile("b.txt"));
    QVERIFY(!panes.HasFile("sub"));
    QCOMPARE(QDir::currentPath(), d);  // bare names refer to the save-to directory
    QCOMPARE(panes.DirLabel()->toolTip(), d);
    // Opening a directory that does not exist returns false and keeps both the open directory and
    // the signal count as they were.
    QVERIFY(!panes.OpenDirectory(d + "/missing"));
    QCOMPARE(panes.Directory(), d);
    QCOMPARE(changed.count(), 1);
  }

  void createDirectoryTwiceFails() {
    const QString d = dir("create");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d);
    // AskText answers with the default "New Folder". The directory is created in the open
    // directory and then opened.
    panes.CreateDirectory1Click();
    QVERIFY(QFileInfo(d + "/New Folder").isDir());
    QCOMPARE(panes.Directory(), d + "/New Folder");  // the new directory is opened
    panes.OpenDirectory(d);
    // A second "New Folder" in the same parent cannot be created. The panes report the full path
    // and stay in the parent.
    panes.CreateDirectory1Click();
    QCOMPARE(s.messages, QStringList{"Unable to create Directory: " + d + "/New Folder"});
    QCOMPARE(panes.Directory(), d);
    s.messages.clear();
    // A cancelled name question ends the command before any creation is tried, so no message is
    // shown.
    s.typeCancels = true;
    panes.CreateDirectory1Click();
    QVERIFY(s.messages.isEmpty());
  }

  void moveOrCopyToTheSourceDirectoryIsRefused_data() {
    QTest::addColumn<bool>("move");
    QTest::newRow("Move") << true;
    QTest::newRow("Copy") << false;
  }
  void moveOrCopyToTheSourceDirectoryIsRefused() {
    QFETCH(bool, move);
    const QString d = dir(move ? "SameMove" : "SameCopy");
    // "-link" is a symbolic link to d itself, so the destination is the source under another name.
    QFile::link(d, d + "-link");
    touch(d + "/a.zip");
    touch(d + "/b.zip");
    touch(d + "/c.zip");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d);
    selectFiles(panes, {"a.zip", "b.zip", "c.zip"});
    s.chosenDirectory = d + "-link";  // the same directory under another name
    const QString word = move ? "Move" : "Copy";
    // The confirmation comes first, with the count of selected files (3). Only then is the
    // destination chosen, found to be the source directory, and refused with a second message. All
    // three files stay listed.
    panes.MoveOrCopySelectedFiles(move);
    QCOMPARE(s.messages, (QStringList{word + " Selected Files (3)?",
                                      "Can't " + word + " to the Source Directory"}));
    // The directory question's caption names the operation.
    QCOMPARE(s.selectCaptions, QStringList{"Select \"" + word + " To\" Location"});
    QCOMPARE(paneNames(panes).size(), 3);
  }

  // A directory whose name differs only in letter case is another directory: the copy goes.
  void copyToADirectoryDifferingOnlyInCase() {
    const QString d = dir("Case");
    // On a case-sensitive file system "cASE" is a second directory beside "Case".
    const QString other = dir("cASE");
    touch(d + "/a.zip", "a");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d);
    selectFiles(panes, {"a.zip"});
    s.chosenDirectory = other;
    panes.MoveOrCopySelectedFiles(false);
    // The destination holds no a.zip, so there is no replace question; the confirmation is the
    // only message.
    QCOMPARE(s.messages, QStringList{"Copy Selected Files (1)?"});
    QCOMPARE(contentOf(other + "/a.zip"), QByteArray("a"));
  }

  // Hidden files are not listed in the file pane, yet they count as present.
  void filePaneHidesDotFiles() {
    const QString d = dir("dots");
    touch(d + "/.hidden.zip");
    touch(d + "/seen.zip");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d);
    QCOMPARE(paneNames(panes), QStringList{"seen.zip"});
    QVERIFY(panes.HasFile(".hidden.zip"));
    // A name reported as added after opening follows the same rule: HasFile sees it, but a dot
    // file is not listed.
    panes.NoteFileAdded(".later.zip");
    QCOMPARE(paneNames(panes), QStringList{"seen.zip"});
    QVERIFY(panes.HasFile(".later.zip"));
  }

  void moveAndCopyAskBeforeReplacing() {
    const QString src = dir("from");
    const QString dst = dir("to");
    touch(src + "/a.zip", "new a");
    touch(src + "/b.zip", "new b");
    touch(dst + "/a.zip", "old a");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(src);
    QSignalSpy remark(&panes, &TSaveToPanes::DirectoryListBoxChange);
    selectFiles(panes, {"a.zip", "b.zip"});
    s.chosenDirectory = dst;
    // a.zip already exists in dst and gets the replace question; b.zip does not, so it is copied
    // without one. That makes two messages in all.
    s.answers = {mrOk, mrNo};  // confirm the copy; do not replace a.zip
    panes.MoveOrCopySelectedFiles(false);
    QCOMPARE(s.messages.size(), 2);
    QVERIFY(s.messages[1].contains("a.zip"));
    QCOMPARE(contentOf(dst + "/a.zip"), QByteArray("old a"));
    QCOMPARE(contentOf(dst + "/b.zip"), QByteArray("new b"));
    QCOMPARE(remark.count(), 1);  // files changed: re-mark the lists
    // Move with replacing: the source files leave the pane.
    s.messages.clear();
    // The copy above left b.zip in dst too, so the move now asks about both names: confirm,
    // replace a.zip, replace b.zip, three questions in all.
    s.answers = {mrOk, mrYes, mrYes};
    selectFiles(panes, {"a.zip", "b.zip"});
    panes.MoveOrCopySelectedFiles(true);
    QCOMPARE(s.messages.size(), 3);
    QCOMPARE(contentOf(dst + "/a.zip"), QByteArray("new a"));
    QVERIFY(!QFile::exists(src + "/a.zip"));
    // Both files left the source directory, so the pane is empty.
    QCOMPARE(paneNames(panes), QStringList{});
  }

  void nothingSelectedAndCancelledQuestions() {
    const QString d = dir("none");
    touch(d + "/a.zip");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d);
    // With nothing selected, both commands stop at "No Files Selected." before asking anything
    // else.
    panes.DeleteSelectedFiles();
    panes.MoveOrCopySelectedFiles(true);
    QCOMPARE(s.messages, (QStringList{"No Files Selected.", "No Files Selected."}));
    s.messages.clear();
    selectFiles(panes, {"a.zip"});
    // Cancel on the delete confirmation ends the command before Trash is called.
    s.answers = {mrCancel};
    panes.DeleteSelectedFiles();
    QVERIFY(s.trashed.isEmpty());
    s.answers = {mrOk};  // confirmed, but the directory dialog is cancelled
    // chosenDirectory is empty, so SelectDirectory answers Cancel and the file stays where it was.
    panes.MoveOrCopySelectedFiles(true);
    QVERIFY(QFile::exists(d + "/a.zip"));
  }

  void deleteFilesGoesToTheTrashAfterConfirmation() {
    const QString d = dir("del");
    touch(d + "/a.zip");
    touch(d + "/b.zip");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d);
    selectFiles(panes, {"b.zip"});
    QVERIFY(panes.HasFile("b.zip"));
    // The Delete key on the file list runs the same delete as DeleteSelectedFiles. No answers are
    // scripted, so the confirmation gets OK.
    QTest::keyClick(panes.FileListBox(), Qt::Key_Delete);
    QCOMPARE(s.messages, QStringList{"Move the Selected Files (1) to the Trash?"});
    // Trash receives the full path, not the bare name.
    QCOMPARE(s.trashed, QStringList{d + "/b.zip"});
    QCOMPARE(paneNames(panes), QStringList{"a.zip"});
    QVERIFY(!panes.HasFile("b.zip"));  // the engine's view of the directory follows
  }

  void deleteDirectory() {
    const QString d = dir("deldir");
    QDir().mkpath(d + "/inner");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d + "/inner");
    // With no directory highlighted, the delete command only reports it, in two lines joined by
    // "\r".
    panes.DirectoryListBox()->clearSelection();
    panes.DeleteSelectedDirectory();
    QCOMPARE(s.messages, QStringList{"Unable to delete directory.\rNo Directory Selected."});
    // The open directory highlighted: the pane moves to the parent first.
    s.messages.clear();
    panes.OpenDirectory(d + "/inner");
    // Opening inner highlights its own path, so Delete targets the directory that is open. The
    // panes move to the parent before trashing, so they do not stay in a directory that no longer
    // exists.
    QCOMPARE(panes.DirectoryListBox()->HighlightedPath(), d + "/inner");
    QTest::keyClick(panes.DirectoryListBox(), Qt::Key_Delete);
    QCOMPARE(s.trashed, QStringList{d + "/inner"});
    QCOMPARE(panes.Directory(), d);
    QVERIFY(!QFileInfo::exists(d + "/inner"));
    // The root and the home directory's ancestors are refused.
    s.trashed.clear();
    panes.OpenDirectory("/");
    // With "/" open the command must not reach Trash. Its message is not checked here.
    panes.DeleteSelectedDirectory();
    QVERIFY(s.trashed.isEmpty());
  }

  void fileCommandsFollowTheSelection() {
    const QString d = dir("enable");
    touch(d + "/a.zip");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d);
    // Starts with the file commands disabled. From then on the selection drives them: any selected
    // file enables Move, Copy and Delete, an empty selection disables them, and the directory
    // commands stay enabled throughout.
    panes.EnableFileCommands(false);
    const auto enabled = [&panes](const char* name) {
      // Looks the action up by object name among the panes' children.
      return panes.findChild<QAction*>(name)->isEnabled();
    };
    QCOMPARE(panes.FilesMenu()->objectName(), QString("SaveToFilesPM"));
    QCOMPARE(panes.DirMenu()->objectName(), QString("SaveToDirPM"));
    QVERIFY(!enabled("MIFilesMove") && !enabled("MIFilesCopy") && !enabled("MIFilesDelete"));
    QVERIFY(enabled("CreateDirectory1") && enabled("CreateDirectory2"));
    selectFiles(panes, {"a.zip"});
    QVERIFY(enabled("MIFilesMove") && enabled("MIFilesCopy") && enabled("MIFilesDelete"));
    panes.FileListBox()->clearSelection();
    QVERIFY(!enabled("MIFilesMove") && !enabled("MIFilesCopy") && !enabled("MIFilesDelete"));
    QCOMPARE(panes.findChild<QAction*>("MIFilesMove")->text(), QString("&Move To..."));
    QCOMPARE(panes.findChild<QAction*>("DeleteDirectory1")->text(),
             QString("&Delete Directory..."));
    // Double click opens the focused file; an empty pane opens nothing.
    panes.FileListBox()->setCurrentIndex(panes.FileListBox()->model()->index(0, 0));
    // Opens the current row's name joined to the open directory, through the Open hook.
    panes.FileListBoxDblClick();
    QCOMPARE(s.opened, QStringList{d + "/a.zip"});
    panes.OpenDirectory(dir("empty"));
    // The empty directory has no current row, so nothing more is opened and the count stays at 1.
    panes.FileListBoxDblClick();
    QCOMPARE(s.opened.size(), 1);
  }

  void rereadsAreCoalesced() {
    const QString d = dir("batch");
    ScriptedHooks s;
    TSaveToPanes panes(s.hooks);
    panes.OpenDirectory(d);
    // A re-read can reach the view as inserted rows or as a reset, so both signals count as one
    // read each.
    QSignalSpy inserts(panes.FileListBox()->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(panes.FileListBox()->model(), &QAbstractItemModel::modelReset);
    QElapsedTimer clock;
    clock.start();
    // Fifty new files, each followed at once by a re-read request. The requests are gathered into
    // reads no closer than 200 ms apart rather than served one by one.
    for (int i = 0; i < 50; ++i) {
      touch(d + QStringLiteral("/f%1.zip").arg(i));
      panes.RereadFilePane();
    }
    const qint64 spent = clock.elapsed();
    // Polls the event loop until the deferred read has listed all fifty files.
    QTRY_COMPARE(paneNames(panes).size(), 50);
    // Waits past one more 200 ms period, so an extra read that comes late is still counted.
    QTest::qWait(250);
    // At most one read per 200 ms while the files came (one, unless the machine is slow).
    QVERIFY(inserts.count() + resets.count() <= 1 + spent / 200);
  }

  void fileNameModelKeepsUnchangedRows() {
    TFileNameModel model;
    // The tester checks the model's consistency after each change and reports problems as QtTest
    // failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Names are kept in case-blind order, so {"c", "A", "b"} becomes A, b, c.
    model.SetNames({"c", "A", "b"});
    QCOMPARE(model.Names(), (QStringList{"A", "b", "c"}));
    // A persistent index on "b", used to show that the row is kept rather than rebuilt.
    QPersistentModelIndex b = model.index(1, 0);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Diffed against A, b, c: A is removed in one removal, a0 is inserted at the top, and d and e
    // go in together at the end. That makes two insertions, while b and c keep their rows.
    model.SetNames({"b", "d", "a0", "e", "c"});
    QCOMPARE(model.Names(), (QStringList{"a0", "b", "c", "d", "e"}));
    QVERIFY(b.isValid());
    QCOMPARE(b.data().toString(), QString("b"));
    QCOMPARE(removed.count(), 1);   // "A"
    QCOMPARE(inserted.count(), 2);  // "a0", then "d" and "e" together
    // InsertName puts each name at its case-blind place: B0 right after b, Z last.
    model.InsertName("B0");
    // A name already present is not added a second time.
    model.InsertName("b");  // present: nothing changes
    model.InsertName("Z");
    QCOMPARE(model.Names(), (QStringList{"a0", "b", "B0", "c", "d", "e", "Z"}));
    model.RemoveName("c");
    // Removing a name that is not there changes nothing.
    model.RemoveName("missing");
    QCOMPARE(model.Names(), (QStringList{"a0", "b", "B0", "d", "e", "Z"}));
    model.SetNames({"e", "Z", "a0"});
    QCOMPARE(model.Names(), (QStringList{"a0", "e", "Z"}));
    // An empty set removes every row.
    model.SetNames({});
    QCOMPARE(model.rowCount(), 0);
  }

  void driveBoxOpensTheDirectoryLastOpenOnADrive() {
    const QString d = dir("drive");
    TDriveComboBox drives;
    QVERIFY(drives.findData(QStringLiteral("/")) >= 0);  // the root is always offered
    QSignalSpy chosen(&drives, &TDriveComboBox::DirectoryChosen);
    // ShowDirectory selects the drive whose path is a prefix of d and emits DirectoryChosen only
    // on a user's choice, not here.
    drives.ShowDirectory(d);
    const int current = drives.currentIndex();
    QVERIFY(current >= 0);
    QVERIFY(d.startsWith(drives.itemData(current).toString()));
    QCOMPARE(chosen.count(), 0);  // following the pane is not a choice
    // Emitting activated stands in for the user's pick. The signal carries the directory last
    // shown on that drive, d itself, not the drive's root.
    emit drives.activated(current);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), d);
  }

  void selectDirDialog() {
    const QString d = dir("dlg");
    ScriptedHooks s;
    TSelectDirDlg dlg(s.hooks, nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Select Directory"));
    dlg.SetDirectory(d);
    QCOMPARE(dlg.Directory(), d);
    // Button1 creates "New Folder" through AskText's default answer and moves the dialog into it.
    dlg.Button1Click();
    QCOMPARE(dlg.Directory(), d + "/New Folder");
    // Object names the dialog's widgets must carry. QVERIFY2 prints whichever name is not found.
    for (const char* name : {"DriveComboBox1", "DirectoryListBox1", "FileListBox1", "Button1",
                             "OkBtn", "CancelBtn", "Label1", "Label2", "Label3"}) {
      QVERIFY2(dlg.findChild<QWidget*>(name), name);
    }
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  // A QApplication, not a QCoreApplication, because the tests build widgets. qExec runs the
  // private slots in declaration order and returns non-zero when any test fails.
  QApplication app(argc, argv);
  TstSaveTo t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_save_to.moc"
