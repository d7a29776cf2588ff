// Nothing is cut in any language: started as the user starts it, with LANGUAGE and LANG set to
// each language that has a catalogue (its own process, so Qt picks the fonts it picks for that
// language), the window, its dialogs and the setup program's pages open at their design sizes
// (or the larger minimum that longer captions ask for), and every one-line label, button, check
// box, group title and tab title has the width its translated text needs (a paragraph that
// wraps, the height). English is held to the same.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/about_box.h"
#include "app/authenticate_dlg.h"
#include "app/main_form.h"
#include "app/timeout_dlg.h"
#include "base/qt/qt_text.h"
#include "base/qt/translations.h"
#include "base/translate.h"
#include "gui_test_support.h"
#include "lists/qt/search_dlg.h"
#include "saveto/qt/save_to_hooks.h"
#include "saveto/qt/select_dir_dlg.h"
#include "settings/qt/bookmarks_dlg.h"
#include "settings/qt/history_dlg.h"
#include "settings/qt/options_dlg.h"
#include "setup/installer.h"
#include "setup/payload.h"
#include "setup/qt/setup_wizard.h"

using namespace brivv;

namespace {

std::string ThroughQt(const char* context, const char* text, const char* disambiguation, int n) {
  return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

QString Plain(QString text) {
  text.replace(QLatin1String("&&"), QString(QChar(1)));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(1), QLatin1Char('&'));
  return text;
}

// The part of w its window shows, in w's coordinates: its rectangle cut by those of its parents.
QRect Shown(const QWidget* w) {
  const QWidget* window = w->window();
  const QPoint at = w->mapTo(window, QPoint());
  QRect r(at, w->size());
  for (const QWidget* c = w->parentWidget(); c && c != window; c = c->parentWidget()) {
    r &= QRect(c->mapTo(window, QPoint()), c->size());
  }
  r &= window->rect();
  return r.translated(-at);
}

// The width a widget's text needs and the width it has (the height, for a paragraph that wraps);
// {0, 0} for one without such a text.
struct TNeed {
  int need = 0;
  int have = 0;
  QString text;
  bool height = false;  // need and have are heights
};

TNeed Measure(QWidget* w) {
  const QRect shown = Shown(w);
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().isEmpty()) return {};
    // A paragraph wraps: it is cut when its lines need more height than it has.
    if (l->wordWrap()) return {l->heightForWidth(l->width()), shown.height(), l->text(), true};
    if (l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
      return {};
    }
    return {l->sizeHint().width(), shown.width(), l->text()};
  }
  if (auto* p = qobject_cast<QPushButton*>(w)) {
    if (p->text().isEmpty()) return {};
    QStyleOptionButton opt;
    opt.initFrom(p);
    opt.text = p->text();
    opt.features = p->autoDefault() || p->isDefault() ? QStyleOptionButton::AutoDefaultButton
                                                      : QStyleOptionButton::None;
    const QRect inner = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p);
    int need = p->fontMetrics().horizontalAdvance(Plain(p->text()));
    if (!p->icon().isNull()) need += p->iconSize().width() + 4;
    if (p->menu()) need += p->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, p);
    return {need, std::min(inner.width(), shown.width() - (p->width() - inner.width())), p->text()};
  }
  if (auto* t = qobject_cast<QToolButton*>(w)) {
    if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
    // The style shows a caption whole when the font metrics fit it, as it stands or with its
    // mnemonic taken out, in the button less its frame; else it elides it. One pixel is kept
    // spare, since glyphs placed at sub-pixel positions can need it.
    const int frame = 2 * t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
    const int room = shown.width() - frame - 1;
    const QFontMetrics fm = t->fontMetrics();
    const bool whole = fm.horizontalAdvance(t->text()) <= room ||
                       fm.elidedText(t->text(), Qt::ElideMiddle, room, Qt::TextShowMnemonic) ==
                           t->text();
    return {whole ? 0 : std::max(room + 1, fm.horizontalAdvance(t->text())), room, t->text()};
  }
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    auto* b = static_cast<QAbstractButton*>(w);
    if (b->text().isEmpty()) return {};
    return {b->sizeHint().width(), shown.width(), b->text()};
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The title, where it is drawn (on the right in a right-to-left layout), must lie inside the
    // box as shown.
    const QRect drawn = QStyle::visualRect(g->layoutDirection(), g->rect(), label);
    const QRect inside = drawn & shown & g->rect();
    return {drawn.width(), inside.width(), g->title()};
  }
  if (auto* bar = qobject_cast<QTabBar*>(w)) {
    QStringList titles;
    for (int i = 0; i < bar->count(); ++i) titles << bar->tabText(i);
    return {bar->sizeHint().width(), std::min(shown.width(), bar->width()),
            titles.join(QLatin1String(" | "))};
  }
  return {};
}

// The shown widgets of window whose text does not fit; name tells the window (and page).
QStringList CutIn(QWidget* window, const QString& name) {
  QCoreApplication::processEvents();
  QStringList out;
  const QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    QWidget* w = widgets[i];
    if (!w->isVisible()) continue;
    const TNeed m = Measure(w);
    if (m.need <= m.have) continue;
    // A widget without a name is known by its class and place, the same in every language.
    const QString object = w->objectName().isEmpty()
                               ? QStringLiteral("%1#%2").arg(w->metaObject()->className()).arg(i)
                               : w->objectName();
    out << QStringLiteral("%1 %2: \"%3\" needs %4 px, has %5%6")
               .arg(name, object, m.text)
               .arg(m.need)
               .arg(m.have)
               .arg(m.height ? QStringLiteral(" (height)") : QString());
  }
  return out;
}

}  // namespace

class TstWidths : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_tmp;
  int m_serial = 0;
  setup::TPayload m_payload;

 public:
  // Every window and page at its design size, with the cut texts of each.
  QStringList CutEverywhere() {
    QStringList cuts;
    const auto look = [&cuts](QWidget* w, const QString& name) {
      w->show();
      if (!QTest::qWaitForWindowExposed(w)) qWarning("%s was not shown", qPrintable(name));
      cuts << CutIn(w, name);
    };
    {
      TMainForm form({}, test::SettingsIn(m_tmp.path() + QStringLiteral("/run%1").arg(++m_serial)));
      look(&form, QStringLiteral("main"));
    }
    {
      TOptionsDlg options;
      options.show();
      for (int i = 0; i < options.PageControl1->count(); ++i) {
        options.PageControl1->setCurrentIndex(i);
        look(&options, QStringLiteral("options%1").arg(i + 1));
      }
    }
    {
      TAuthenticateDlg login;
      login.SetQuestion("Members only", "127.0.0.1");
      look(&login, QStringLiteral("login"));
    }
    {
      TTimeoutDlg timeout;
      timeout.Start(30);
      look(&timeout, QStringLiteral("timeout"));
    }
    {
      TSearchDlg search;
      look(&search, QStringLiteral("search"));
    }
    {
      TAboutBox about;
      look(&about, QStringLiteral("about"));
    }
    {
      THistoryDlg history;
      look(&history, QStringLiteral("history"));
    }
    {
      TBookmarksDlg bookmarks(FromQString(m_tmp.path() + "/Bookmark.txt"),
                              TBookmarksDlg::MessageFn());
      look(&bookmarks, QStringLiteral("bookmarks"));
    }
    {
      TSaveToHooks hooks;
      TSelectDirDlg dir(hooks, nullptr);
      look(&dir, QStringLiteral("selectdir"));
    }
    {
      const std::string home =
          (m_tmp.path() + QStringLiteral("/setup%1").arg(++m_serial)).toStdString();
      QDir().mkpath(QString::fromStdString(home));
      setup::TSetupWizard wizard(
          m_payload, setup::DefaultTargets(false, [&home](const char* name) -> const char* {
            return std::string(name) == "HOME" ? home.c_str() : nullptr;
          }));
      look(&wizard, QStringLiteral("setup-welcome"));
      QTest::mouseClick(wizard.NextButton(), Qt::LeftButton);
      if (wizard.CurrentPage() != setup::TSetupWizard::kComponents) qWarning("no components page");
      cuts << CutIn(&wizard, QStringLiteral("setup-components"));
      // The later pages as they look, without installing.
      auto* pages = wizard.findChild<QStackedWidget*>();
      for (int page :
           {setup::TSetupWizard::kCopying, setup::TSetupWizard::kGood, setup::TSetupWizard::kBad}) {
        pages->setCurrentIndex(page);
        cuts << CutIn(&wizard, QStringLiteral("setup-page%1").arg(page + 1));
      }
    }
    return cuts;
  }

 private slots:
  void initTestCase() {
    SetTranslator(&ThroughQt);
    const QStringList english = CutEverywhere();
    QVERIFY2(english.isEmpty(), qPrintable(QLatin1Char('\n') + english.join(QLatin1Char('\n'))));
  }

  // One row per catalogue, with the locale a user of that language would have.
  void languages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    const QDir dir(qEnvironmentVariable("BRIVV_BINARY_DIR") +
                   QStringLiteral("/share/brivv/translations"));
    const QStringList files = dir.entryList({QStringLiteral("brivv_*.qm")}, QDir::Files);
    QCOMPARE(files.size(), 15);
    for (const QString& f : files) {
      const QString language = f.mid(6).chopped(3);
      QTest::newRow(qPrintable(language)) << language << QLocale(language).name();
    }
  }

  void languages() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
    env.insert(QStringLiteral("BRIVV_WIDTHS_CHILD"), language);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() != 2, "the program found no catalogue for the language");
    QVERIFY2(child.exitCode() == 0, qPrintable(QLatin1Char('\n') + out));
  }
};

int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  // A child run: one language, loaded by the program's own loader; the cut texts on stdout.
  if (qEnvironmentVariableIsSet("BRIVV_WIDTHS_CHILD")) {
    if (LoadTranslations() != qEnvironmentVariable("BRIVV_WIDTHS_CHILD")) return 2;
    QCoreApplication::processEvents();  // the layout direction follows the catalogue
    TstWidths t;
    const QStringList cuts = t.CutEverywhere();
    std::fputs(qPrintable(cuts.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    return cuts.isEmpty() ? 0 : 1;
  }
  TstWidths t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_widths.moc"
