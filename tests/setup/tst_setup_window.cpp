// The "Brivv! Install" window and its pages, offscreen (or under Xvfb for pictures): the pages
// in order with their texts, an installation into a temporary home, Cancel, and a system that
// lacks a library the programs need.
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <set>

#include "base/qt/dog_animation.h"
#include "base/qt/translations.h"
#include "fake_system_libs.h"
#include "fixtures/temp_dir.h"
#include "setup/installer.h"
#include "setup/payload.h"
#include "setup/qt/setup_form.h"
#include "setup/qt/setup_wizard.h"

using namespace brivv::setup;

// QtTest runs initTestCase once and then these slots in the order they are declared. Each test
// uses its own home (home1 to home4) under m_tmp, so no test sees another's files.
class TstSetupWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void pagesInOrderInstallAndFinish();
  void cancelOnAPageEndsWithTheAbortMessage();
  void missingLibraryEndsOnTheFailedPageWithNothingWritten();
  void picturesInTheUserLanguage();

 private:
  // A home's usual targets on a system that lacks the payload's libraries and lacking.
  TSetupTargets Targets(const std::string& home, const std::set<std::string>& lacking = {}) const;
  // Returns early and does nothing unless BRIVV_SCREENSHOT_DIR is set.
  void Picture(TForm1& form, const QString& name);

  // Loaded once in initTestCase and shared by every test.
  TPayload m_payload;
  brivv::test::TempDir m_tmp;
};

// There is no fallback here: an unset BRIVV_BINARY_DIR gives "/src/setup/brivv-setup", and a
// failed QVERIFY in initTestCase stops the whole run.
void TstSetupWindow::initTestCase() {
  const QByteArray bin = qgetenv("BRIVV_BINARY_DIR");
  PayloadLocation where;
  QVERIFY(FindAppendedPayload(bin.toStdString() + "/src/setup/brivv-setup", &where).ok());
  QVERIFY(m_payload.Load(where).ok());
}

TSetupTargets TstSetupWindow::Targets(const std::string& home,
                                      const std::set<std::string>& lacking) const {
  // The home is created first. The fake library directory is made beside it, as home plus
  // "-system-lib", so the home itself stays empty until something is installed. The lacking
  // sonames are left out of that directory.
  std::filesystem::create_directories(home);
  TSetupTargets t = DefaultTargets(false, [&home](const char* name) -> const char* {
    return std::string(name) == "HOME" ? home.c_str() : nullptr;
  });
  t.systemLibDirs = {brivv::test::FakeSystemLibDir(m_payload, home + "-system-lib", lacking)};
  return t;
}

// With BRIVV_SCREENSHOT_DIR set: the window with its page, as on the screen.
void TstSetupWindow::Picture(TForm1& form, const QString& name) {
  const QString dir = qEnvironmentVariable("BRIVV_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  // Lets pending paint and layout events run before the grab.
  QTest::qWait(150);
  QPixmap shot;
  // Under xcb, the whole screen is grabbed from its root window. Otherwise the form is grabbed and
  // the wizard painted over it, because a wizard that is its own window would not appear in
  // form.grab(). Such a wizard is centred on the form; a child wizard is drawn at its mapped
  // position.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    shot = QGuiApplication::primaryScreen()->grabWindow(0);
  } else {
    shot = form.grab();
    QPainter p(&shot);
    const QPoint at = form.Wizard()->mapTo(&form, QPoint(0, 0));
    p.drawPixmap(
        form.Wizard()->isWindow() ? form.rect().center() - form.Wizard()->rect().center() : at,
        form.Wizard()->grab());
  }
  // A failing QVERIFY here returns only from this helper, but the failure is still recorded for
  // the calling test.
  QVERIFY(shot.save(dir + QLatin1Char('/') + name));
}

void TstSetupWindow::pagesInOrderInstallAndFinish() {
  const std::string home = m_tmp.path() + "/home1";
  TForm1 form(m_payload, Targets(home));
  QCOMPARE(form.windowTitle(), QStringLiteral("Brivv! Install"));
  QCOMPARE(form.size(), QSize(696, 480));
  form.show();
  QVERIFY(form.Animate1()->Running());
  // Starting the installation maximises the form and creates the wizard, which is why Wizard() is
  // checked only after this call.
  form.StartInstallation();
  QVERIFY(form.windowState() & Qt::WindowMaximized);
  TSetupWizard* w = form.Wizard();
  QVERIFY(w);
  QCOMPARE(w->size(), QSize(470, 368));
  QCOMPARE(w->CurrentPage(), TSetupWizard::kWelcome);
  QVERIFY(w->findChild<QLabel*>() != nullptr);
  QCOMPARE(w->NextButton()->text(), QStringLiteral("Next >"));
  QVERIFY(!w->PreviousButton()->isEnabled());
  Picture(form, QStringLiteral("setup-welcome.png"));

  QTest::mouseClick(w->NextButton(), Qt::LeftButton);
  QCOMPARE(w->CurrentPage(), TSetupWizard::kComponents);
  auto* groups = w->findChild<QTreeWidget*>(QStringLiteral("Groups"));
  QVERIFY(groups);
  // Two groups: "Main", which has no check box, and a second group that is checked by default and
  // has children.
  QCOMPARE(groups->topLevelItemCount(), 2);
  QCOMPARE(groups->topLevelItem(0)->text(0), QStringLiteral("Main"));
  QVERIFY(!(groups->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable));
  QCOMPARE(groups->topLevelItem(1)->checkState(1), Qt::Checked);
  QVERIFY(groups->topLevelItem(1)->childCount() > 0);
  QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Destination"))->text(),
           QString::fromStdString(home + "/.local/opt/brivv"));
  QVERIFY(w->findChild<QLabel*>(QStringLiteral("Space"))
              ->text()
              .contains(QStringLiteral("Space available")));
  Picture(form, QStringLiteral("setup-components.png"));

  // After going back, two Next clicks reach the end. The copy runs inside the second click, so the
  // wizard already shows kGood when the click returns.
  QTest::mouseClick(w->PreviousButton(), Qt::LeftButton);
  QCOMPARE(w->CurrentPage(), TSetupWizard::kWelcome);
  QTest::mouseClick(w->NextButton(), Qt::LeftButton);
  QTest::mouseClick(w->NextButton(), Qt::LeftButton);
  QCOMPARE(w->CurrentPage(), TSetupWizard::kGood);
  QCOMPARE(w->Result(), TSetupWizard::Outcome::kInstalled);
  QCOMPARE(w->NextButton()->text(), QStringLiteral("Finish"));
  QVERIFY(brivv::test::Exists(home + "/.local/opt/brivv/bin/brivv"));
  QVERIFY(brivv::test::Exists(home + "/.local/share/applications/brivv.desktop"));
  Picture(form, QStringLiteral("setup-complete.png"));

  // The spy is made only now, so that it counts just the Finish click.
  QSignalSpy finished(&form, &TForm1::Finished);
  QTest::mouseClick(w->NextButton(), Qt::LeftButton);
  QCOMPARE(finished.count(), 1);
  // Removes this installation again through the library call.
  QVERIFY(Uninstall(home + "/.local/opt/brivv").status.ok());
}

void TstSetupWindow::cancelOnAPageEndsWithTheAbortMessage() {
  // On the welcome page, on the components page, and while the files are copied.
  for (const TSetupWizard::Page page :
       {TSetupWizard::kWelcome, TSetupWizard::kComponents, TSetupWizard::kCopying}) {
    // The same home is used in every pass. This works only because each cancel must leave no
    // destination behind, which is checked at the end of the pass.
    const std::string home = m_tmp.path() + "/home2";
    TForm1 form(m_payload, Targets(home));
    form.show();
    form.StartInstallation();
    TSetupWizard* w = form.Wizard();
    // One Next reaches the components page; for kCopying, the Next that starts the copy is clicked
    // further down.
    if (page != TSetupWizard::kWelcome) QTest::mouseClick(w->NextButton(), Qt::LeftButton);
    QSignalSpy finished(&form, &TForm1::Finished);
    if (page == TSetupWizard::kCopying) {
      // The copy runs inside the click on Next; the timer fires while it reports progress.
      bool copying = false;
      // The zero-delay timer fires only when events are processed while the copy reports progress.
      // copying records that the page was kCopying at that moment, which proves the cancel came
      // during the copy and not before it.
      QTimer::singleShot(0, w, [w, &copying] {
        copying = w->CurrentPage() == TSetupWizard::kCopying;
        QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
      });
      QTest::mouseClick(w->NextButton(), Qt::LeftButton);
      QVERIFY(copying);
    } else {
      QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
    }
    QCOMPARE(w->Result(), TSetupWizard::Outcome::kAborted);
    // The abort message is a child of the form. Finished is emitted only after it is accepted, so
    // QTRY_COMPARE waits for the signal.
    auto* box = form.findChild<QMessageBox*>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Installation aborted by the user"));
    box->accept();
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!brivv::test::Exists(home + "/.local/opt/brivv"));
  }
}

void TstSetupWindow::missingLibraryEndsOnTheFailedPageWithNothingWritten() {
  // The window program's sound library, as on a system with Qt Widgets alone.
  const std::string home = m_tmp.path() + "/home3";
  // This checks first that the payload lists the library. Otherwise leaving it out of the fake
  // system directory would test nothing.
  bool needed = false;
  for (const NeededLibrary& need : m_payload.Needs()) {
    needed = needed || need.soname == "libQt6Multimedia.so.6";
  }
  QVERIFY2(needed, "the payload names the libraries its programs need");
  TForm1 form(m_payload, Targets(home, {"libQt6Multimedia.so.6"}));
  form.show();
  form.StartInstallation();
  TSetupWizard* w = form.Wizard();
  QTest::mouseClick(w->NextButton(), Qt::LeftButton);
  // The second advance is made by pressing Space on the Next button. It leads to the library
  // check, which ends on kBad.
  QTest::keyClick(w->NextButton(), Qt::Key_Space);
  QCOMPARE(w->CurrentPage(), TSetupWizard::kBad);
  QCOMPARE(w->Result(), TSetupWizard::Outcome::kFailed);
  const QList<QLabel*> labels = w->findChildren<QLabel*>();
  // A text counts only if a visible label contains it. Labels that belong to hidden pages do not
  // match.
  const auto shown = [&labels](const QString& text) {
    return std::any_of(labels.begin(), labels.end(), [&text](const QLabel* l) {
      return l->isVisible() && l->text().contains(text);
    });
  };
  QVERIFY(shown(QStringLiteral("Setup incomplete")));
  QVERIFY(shown(QStringLiteral("This software has not been properly installed")));
  QVERIFY(shown(QStringLiteral("libQt6Multimedia.so.6")));
  QVERIFY(shown(QStringLiteral("sudo apt install libqt6multimedia6")));
  QVERIFY(shown(QStringLiteral("Nothing was installed.")));
  Picture(form, QStringLiteral("setup-incomplete.png"));
  // The home can be empty only because Targets puts the fake library directory beside it.
  QVERIFY2(std::filesystem::is_empty(home), "nothing written into the home");

  QSignalSpy finished(&form, &TForm1::Finished);
  // Next on the failed page emits Finished once and still writes nothing.
  QTest::mouseClick(w->NextButton(), Qt::LeftButton);
  QCOMPARE(finished.count(), 1);
  QVERIFY(std::filesystem::is_empty(home));
}

// With BRIVV_SCREENSHOT_DIR and BRIVV_SCREENSHOT_PREFIX set (run alone, with LANGUAGE naming
// the language): the welcome and components pages in the user's language, as
// PREFIX-setup-welcome.png and PREFIX-setup-components.png; then Cancel.
void TstSetupWindow::picturesInTheUserLanguage() {
  // Without a prefix the test is skipped, so a normal run takes no pictures.
  const QString prefix = qEnvironmentVariable("BRIVV_SCREENSHOT_PREFIX");
  if (prefix.isEmpty()) QSKIP("pictures in the user's language: BRIVV_SCREENSHOT_PREFIX unset");
  // At least one translation must load, or the pictures would show untranslated text.
  QVERIFY(!brivv::LoadTranslations().isEmpty());
  const std::string home = m_tmp.path() + "/home4";
  TForm1 form(m_payload, Targets(home));
  form.show();
  form.StartInstallation();
  TSetupWizard* w = form.Wizard();
  QVERIFY(w);
  Picture(form, prefix + QStringLiteral("-setup-welcome.png"));
  QTest::mouseClick(w->NextButton(), Qt::LeftButton);
  QCOMPARE(w->CurrentPage(), TSetupWizard::kComponents);
  Picture(form, prefix + QStringLiteral("-setup-components.png"));
  QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
  // Accepts the abort message if it appeared, so no modal box stays open after the test.
  if (auto* box = form.findChild<QMessageBox*>()) box->accept();
}

QTEST_MAIN(TstSetupWindow)
#include "tst_setup_window.moc"
