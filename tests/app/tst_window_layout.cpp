// The main window's layout and its small commands: design size, minimum size, status panels,
// the link/file share, the address box's clipboard commands, the browser and a new instance.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main_form.h"
#include "app/shell_launcher.h"
#include "gui_test_support.h"

using namespace brivv;

namespace {

// Records what the window asks of the desktop. At StartProgram it also reads the settings file
// as a new instance would.
struct TShellRecorder : TShellLauncher {
  QStringList Opened;
  QString Program;
  QStringList Arguments;
  int Starts = 0;
  std::string IniAtStart;
  std::string IniPath;
  void OpenAddress(const QString& text, std::function<void()>) override { Opened << text; }
  void StartProgram(const QString& program, const QStringList& arguments) override {
    ++Starts;
    Program = program;
    Arguments = arguments;
    QFile f(QString::fromStdString(IniPath));
    if (f.open(QIODevice::ReadOnly)) IniAtStart = f.readAll().toStdString();
  }
};

}  // namespace

class TstWindowLayout : public QObject {
  Q_OBJECT

  QTemporaryDir m_tmp;
  int m_serial = 0;

  TSettingsPaths paths() {
    return test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial));
  }

  static QComboBox* urls(TMainForm& form) { return form.findChild<QComboBox*>("URLs"); }

  static TShellRecorder* record(TMainForm& form, const TSettingsPaths& p) {
    auto recorder = std::make_unique<TShellRecorder>();
    recorder->IniPath = p.IniFile();
    TShellRecorder* r = recorder.get();
    form.SetShell(std::move(recorder));
    return r;
  }

  static void trigger(TMainForm& form, const char* action) {
    QAction* a = form.findChild<QAction*>(action);
    QVERIFY2(a && a->isEnabled(), action);
    a->trigger();
  }

 private slots:
  // The window opens with the design's client area below the menu bar, 631 x 348, unless the
  // minimum asks for more; the minimum counts the frame, so it is applied once the frame is
  // there, and before the user first resizes the window. (Offscreen there is no frame; under a
  // window manager this shows what the user sees.)
  void designSizeAtStart() {
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto frame = [&form] {
      const QMargins m = form.windowHandle()->frameMargins();
      return QSize(m.left() + m.right(), m.top() + m.bottom());
    };
    QTRY_COMPARE(form.minimumSize(), QSize(640, 400) - frame());
    QTRY_COMPARE(form.height(), std::max(348 + form.menuBar()->height(), 400 - frame().height()));
    QTRY_COMPARE(form.width(), std::max(631, 640 - frame().width()));
    QCOMPARE(form.frameGeometry().size().expandedTo(QSize(640, 400)), form.frameGeometry().size());
  }

  void minimumSize_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("far too small") << QSize(100, 100) << QSize(640, 400);
    QTest::newRow("one pixel short each way") << QSize(639, 399) << QSize(640, 400);
    QTest::newRow("exactly the minimum") << QSize(640, 400) << QSize(640, 400);
    QTest::newRow("wide but too low") << QSize(1000, 300) << QSize(1000, 400);
    QTest::newRow("large") << QSize(1100, 800) << QSize(1100, 800);
  }
  void minimumSize() {
    QFETCH(QSize, asked);
    QFETCH(QSize, expected);
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The sizes are of the whole window, frame included, as the user drags its border.
    const QSize frame = form.frameGeometry().size() - form.size();
    form.resize(asked - frame);
    QTRY_COMPARE(form.frameGeometry().size(), expected);
  }

  void onlyTheThirdStatusPanelWidens_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("a little wider") << 660;
    QTest::newRow("wider") << 900;
    QTest::newRow("much wider") << 1400;
  }
  void onlyTheThirdStatusPanelWidens() {
    QFETCH(int, width);
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* third = form.findChild<QLabel*>("StatusPanel2");
    const int before = third->width();
    const int widthBefore = form.width();
    form.resize(width, 500);
    QTRY_COMPARE(form.width(), width);
    QCOMPARE(form.findChild<QLabel*>("StatusPanel0")->width(), 130);
    QCOMPARE(form.findChild<QLabel*>("StatusPanel1")->width(), 130);
    QCOMPARE(third->width() - before, width - widthBefore);
  }

  // The byte count is read while it runs: its panel, 130 wide at least, is wide enough for the
  // whole text, and as wide from the first byte of a file as at its last. The activity panel
  // keeps its 130, and resizing the window changes neither.
  void bytesPanelShowsItsWholeText_data() {
    QTest::addColumn<QStringList>("texts");  // set in turn; the last must show whole
    QTest::newRow("nothing yet") << QStringList{"Bytes: 0"};
    QTest::newRow("a 3 MB file") << QStringList{"Bytes: 300000/3000000"};
    QTest::newRow("a 4 GB file, done to its end")
        << QStringList{"Bytes: 5/4294967296", "Bytes: 4294967296/4294967296"};
    QTest::newRow("no size announced") << QStringList{"Bytes: 123456789012"};
    QTest::newRow("a big file, then a small one")
        << QStringList{"Bytes: 300000/3000000", "Bytes: 0", "Bytes: 12/100"};
  }
  void bytesPanelShowsItsWholeText() {
    QFETCH(QStringList, texts);
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* bytes = form.findChild<QLabel*>("StatusPanel1");
    int width = -1;
    for (const QString& text : texts) {
      form.SetStatusText(1, text.toStdString());
      QApplication::processEvents();
      // Never narrower than before within a run: the panel does not jump back and forth.
      QVERIFY(bytes->width() >= width);
      width = bytes->width();
    }
    for (const QSize size : {QSize(640, 400), QSize(1200, 700)}) {
      form.resize(size);
      QTRY_COMPARE(form.size(), size);
      QVERIFY(bytes->width() >= 130);
      QVERIFY2(bytes->contentsRect().width() >=
                   bytes->fontMetrics().horizontalAdvance(texts.last()),
               qPrintable(QString("%1 wide for %2").arg(bytes->width()).arg(texts.last())));
      QCOMPARE(bytes->width(), width);
      QCOMPARE(form.findChild<QLabel*>("StatusPanel0")->width(), 130);
    }
  }

  // The directory pane keeps its 80 pixels however large the window; the file pane below takes
  // the rest. A height the user drags it to is kept the same way.
  void directoryPaneKeepsItsHeight() {
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* directories = form.findChild<QWidget*>("DirectoryListBox");
    auto* files = form.findChild<QWidget*>("FileListBox");
    auto* splitter = form.findChild<QSplitter*>("Splitter2");
    QCOMPARE(directories->height(), 80);
    for (const QSize size : {QSize(1400, 1000), QSize(900, 600), QSize(1400, 1000)}) {
      form.resize(size);
      QTRY_COMPARE(form.size(), size);
      QCOMPARE(directories->height(), 80);
    }
    const int filesTall = files->height();
    splitter->setSizes({150, splitter->sizes().at(1) - 70});
    emit splitter->splitterMoved(150, 1);
    form.resize(1000, 700);
    QTRY_COMPARE(form.size(), QSize(1000, 700));
    QCOMPARE(directories->height(), 150);
    QVERIFY(files->height() < filesTall);
  }

  void linkShareKeptThroughResizing_data() {
    QTest::addColumn<int>("share");  // the links' part of the panel, in per cent
    QTest::addColumn<QList<int>>("heights");
    QTest::newRow("a third, enlarged") << 33 << QList<int>{700, 900};
    QTest::newRow("a third, enlarged then shrunk") << 33 << QList<int>{900, 450};
    QTest::newRow("most of it, enlarged") << 80 << QList<int>{760, 1000};
  }
  void linkShareKeptThroughResizing() {
    QFETCH(int, share);
    QFETCH(QList<int>, heights);
    TMainForm form({}, paths());
    form.resize(800, 560);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* splitter = form.findChild<QSplitter*>("LinkFileSplitter");
    auto* links = form.findChild<QGroupBox*>("LinkViewBox");
    auto* panel = form.findChild<QWidget*>("LinkFilePanel");
    QCOMPARE(form.LinkHeightRatio(), 121.0 / 243.0);
    // The user drags the splitter.
    const int client = panel->contentsRect().height();
    const int dragged = client * share / 100;
    splitter->setSizes({dragged, client - splitter->handleWidth() - dragged});
    emit splitter->splitterMoved(dragged, 1);
    const double ratio = static_cast<double>(links->height()) / client;
    QCOMPARE(form.LinkHeightRatio(), ratio);
    for (const int h : heights) {
      form.resize(800, h);
      QTRY_COMPARE(form.height(), h);
      // Truncated toward zero, and the resizing leaves the ratio alone.
      QCOMPARE(links->height(), static_cast<int>(panel->contentsRect().height() * ratio));
      QCOMPARE(form.LinkHeightRatio(), ratio);
    }
  }

  void addressBoxFillsPanel9() {
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* panel9 = form.findChild<QWidget*>("Panel9");
    for (const int width : {640, 1000, 700}) {
      form.resize(width, 500);
      QTRY_COMPARE(form.width(), width);
      QCOMPARE(urls(form)->width(), panel9->contentsRect().width());
    }
  }

  void clipboardCommands_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focus");  // the control that has the focus
    QTest::addColumn<QString>("expectedAddress");
    QTest::addColumn<QString>("expectedClipboard");
    const QString long300 = QString(300, 'x');
    const QString first255 = QString(255, 'x');
    QTest::newRow("Copy of an empty box") << ""
                                          << "before"
                                          << "MIEditCopy"
                                          << "URLs"
                                          << ""
                                          << "";
    QTest::newRow("Copy takes the whole text") << "example.org/a.html"
                                               << ""
                                               << "MIEditCopy"
                                               << "URLs"
                                               << "example.org/a.html"
                                               << "example.org/a.html";
    QTest::newRow("pop-up Copy") << "example.org/b"
                                 << ""
                                 << "UrlPMCopy"
                                 << "URLs"
                                 << "example.org/b"
                                 << "example.org/b";
    QTest::newRow("Paste of 300 characters keeps 255") << "old" << long300 << "MIEditPaste"
                                                       << "URLs" << first255 << long300;
    QTest::newRow("Paste takes the first line only") << "old"
                                                     << "example.org/x\r\nevil folder\n"
                                                     << "MIEditPaste"
                                                     << "URLs"
                                                     << "example.org/x"
                                                     << "example.org/x\r\nevil folder\n";
    QTest::newRow("pop-up Paste replaces the text") << "old text"
                                                    << "new.example"
                                                    << "UrlPMPaste"
                                                    << "URLs"
                                                    << "new.example"
                                                    << "new.example";
    QTest::newRow("Ctrl+C in the text box copies the address") << "example.org/c"
                                                               << ""
                                                               << "Ctrl+C"
                                                               << "Memo1"
                                                               << "example.org/c"
                                                               << "example.org/c";
    QTest::newRow("Ctrl+C in the address box copies all of it") << "example.org/d"
                                                                << ""
                                                                << "Ctrl+C"
                                                                << "URLs"
                                                                << "example.org/d"
                                                                << "example.org/d";
    QTest::newRow("Ctrl+V in the file list pastes into the address") << "old"
                                                                     << "pasted.example"
                                                                     << "Ctrl+V"
                                                                     << "FileView"
                                                                     << "pasted.example"
                                                                     << "pasted.example";
  }
  void clipboardCommands() {
    QFETCH(QString, address);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, command);
    QFETCH(QString, focus);
    QFETCH(QString, expectedAddress);
    QFETCH(QString, expectedClipboard);
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    urls(form)->setEditText(address);
    // Part of the address and some page text are selected: neither decides what Copy takes.
    urls(form)->lineEdit()->setSelection(0, 3);
    auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
    form.AppendMemoText("Some page text");
    memo->selectAll();
    QGuiApplication::clipboard()->setText(clipboardBefore);
    QWidget* target = form.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    if (command.startsWith("Ctrl+")) {
      const Qt::Key key = command.endsWith('C') ? Qt::Key_C : Qt::Key_V;
      QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    } else {
      trigger(form, command.toLatin1().constData());
    }
    QCOMPARE(urls(form)->currentText(), expectedAddress);
    QCOMPARE(QGuiApplication::clipboard()->text(), expectedClipboard);
    QCOMPARE(memo->toPlainText(), QString("Some page text"));
  }

  void selectAllSelectsTheAddress() {
    TMainForm form({}, paths());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    urls(form)->setEditText("example.org/page.html");
    for (const char* name : {"MIEditSelectAll", "UrlPMSelectAll"}) {
      urls(form)->lineEdit()->deselect();
      trigger(form, name);
      QCOMPARE(urls(form)->lineEdit()->selectedText(), QString("example.org/page.html"));
    }
  }

  void openWebBrowserHandsOverTheTextUnchanged_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("without a scheme") << "example.org/page.html";
    QTest::newRow("full address") << "http://example.org/a b.html";
    QTest::newRow("mail address") << "mailto:someone@example.org";
  }
  void openWebBrowserHandsOverTheTextUnchanged() {
    QFETCH(QString, address);
    const TSettingsPaths p = paths();
    TMainForm form({}, p);
    TShellRecorder* shell = record(form, p);
    urls(form)->setEditText(address);
    trigger(form, "StartBrowser1");
    QCOMPARE(shell->Opened, QStringList{address});
    QCOMPARE(shell->Starts, 0);
  }

  // Open Web Browser with the desktop's own opener: when it finds no browser, or when the
  // system has no opener and no browser at all, a message box says so; an address the opener
  // takes raises nothing, and the opener gets the text as typed.
  void openWebBrowserSaysWhenNoBrowserCanBeStarted_data() {
    QTest::addColumn<QString>("opener");  // the opener's exit status, or "" for no opener
    QTest::addColumn<bool>("told");
    QTest::newRow("no opener and no browser on the system") << "" << true;
    QTest::newRow("the opener finds no browser (3)") << "3" << true;
    QTest::newRow("the opener's browser fails (4)") << "4" << true;
    QTest::newRow("the opener opens it") << "0" << false;
  }
  void openWebBrowserSaysWhenNoBrowserCanBeStarted() {
    QFETCH(QString, opener);
    QFETCH(bool, told);
    const QString bin = m_tmp.path() + QStringLiteral("/bin%1").arg(++m_serial);
    QDir().mkpath(bin);
    const QString handedOver = bin + "/opened";
    if (!opener.isEmpty()) {
      QFile script(bin + "/xdg-open");
      QVERIFY(script.open(QIODevice::WriteOnly));
      script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                       .arg(handedOver, opener)
                       .toUtf8());
      script.close();
      script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", bin.toUtf8());
    qunsetenv("BROWSER");
    TMainForm form({}, paths());
    // The desktop's own handlers, kept at hand to see when the opener has ended.
    auto desktop = std::make_unique<TDesktopShell>();
    TDesktopShell* shell = desktop.get();
    form.SetShell(std::move(desktop));
    QStringList shown;
    form.MessageOverride = [&shown](TMessageKind kind, const QString& text, TPaneButtons) {
      if (kind == TMessageKind::Error) shown << text;
      return mrOk;
    };
    urls(form)->setEditText("example.org/a b.html");
    trigger(form, "StartBrowser1");
    // The opener's end has been dealt with once its process object is gone.
    QTRY_VERIFY(shell->findChildren<QProcess*>().isEmpty());
    if (!opener.isEmpty()) {
      QFile f(handedOver);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), QByteArray("example.org/a b.html"));
    }
    QCOMPARE(shown, told ? QStringList{"No web browser could be started to open "
                                       "\"example.org/a b.html\"."}
                         : QStringList{});
    qputenv("PATH", path);
    if (!browser.isNull()) qputenv("BROWSER", browser);
  }

  void newBrivvStartsOurProgram_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("empty box: no argument, so the splash shows") << "" << QStringList{};
    QTest::newRow("address as typed, one argument")
        << "example.org/x y.html" << QStringList{"example.org/x y.html"};
  }
  void newBrivvStartsOurProgram() {
    QFETCH(QString, address);
    QFETCH(QStringList, arguments);
    const TSettingsPaths p = paths();
    TMainForm form({}, p);
    TShellRecorder* shell = record(form, p);
    urls(form)->setEditText(address);
    // An option changed in memory reaches the new instance; the address list does not (it is
    // stored when this window closes).
    form.Settings().ShowTags = true;
    trigger(form, "NewBrivv1");
    QCOMPARE(shell->Starts, 1);
    QCOMPARE(shell->Program, QCoreApplication::applicationFilePath());
    QCOMPARE(shell->Arguments, arguments);
    QVERIFY(shell->IniAtStart.find("ShowTags=1") != std::string::npos);
    QCOMPARE(shell->Opened, QStringList{});
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstWindowLayout t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_window_layout.moc"
