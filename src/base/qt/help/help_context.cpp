// Shared Qt room, the help: help contexts and the program-wide F1 key (see help_context.h).
#include "base/qt/help/help_context.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "base/qt/help/help_viewer.h"
#include "base/qt/qt_text.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

constexpr const char* kProperty = "brivvHelpContext";

QString& helpFile() {
  static QString file;
  return file;
}

QPointer<THelpViewer>& viewer() {
  static QPointer<THelpViewer> v;
  return v;
}

// Watches every key press of the program for F1.
class THelpKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    if (!watched->isWidgetType()) return false;
    QWidget* near = QApplication::activeModalWidget();
    if (!near) near = QApplication::activeWindow();
    if (!near) near = static_cast<QWidget*>(watched)->window();
    const int context = HelpContextForF1(static_cast<QWidget*>(watched));
    // An open menu closes first, as after any command.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      while (menu) {
        menu->hide();
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      }
    }
    if (context == hcNone) {
      ShowHelpContents(near);
    } else {
      ShowHelpContext(near, context);
    }
    return true;
  }
};

void installKeyFilter() {
  static bool installed = false;
  if (installed || !qApp) return;
  installed = true;
  qApp->installEventFilter(new THelpKeyFilter(qApp));
}

THelpViewer* viewerNear(QWidget* near) {
  // A modal dialog blocks every window but its own children: the help becomes one of them
  // while the dialog is open, and returns to the top level afterwards.
  QWidget* owner = QApplication::activeModalWidget();
  if (near && !owner && near->window()->isModal()) owner = near->window();
  THelpViewer* v = viewer();
  if (!v) {
    v = new THelpViewer(HelpFile(), owner);
    // Closing the main window ends the program also while the help is open.
    v->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, v, &QObject::deleteLater);
    viewer() = v;
  } else if (v->parentWidget() != owner) {
    const QRect geometry = v->geometry();
    v->setParent(owner, Qt::Window);
    v->setGeometry(geometry);
  }
  return v;
}

}  // namespace

void SetHelpContext(QObject* object, int context) {
  if (!object) return;
  object->setProperty(kProperty, context);
  installKeyFilter();
}

int HelpContextOf(const QObject* object) {
  if (!object) return hcNone;
  const QVariant v = object->property(kProperty);
  return v.isValid() ? v.toInt() : hcNone;
}

int NearestHelpContext(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (const int c = HelpContextOf(w); c != hcNone) return c;
  }
  return hcNone;
}

int HelpContextForF1(const QWidget* target) {
  // A menu-bar title highlighted from the keyboard (Alt, then the arrow keys) speaks for its
  // menu, though the menu is not open.
  if (auto* bar = qobject_cast<const QMenuBar*>(target)) {
    if (QAction* a = bar->activeAction()) {
      if (const int c = HelpContextOf(a); c != hcNone) return c;
      if (const int c = HelpContextOf(a->menu()); c != hcNone) return c;
    }
  }
  if (auto* menu = qobject_cast<const QMenu*>(target)) {
    if (const int c = HelpContextOf(menu->activeAction()); c != hcNone) return c;
    // A highlighted entry that opens a submenu speaks for its submenu.
    if (QAction* a = menu->activeAction(); a && a->menu()) {
      if (const int c = HelpContextOf(a->menu()); c != hcNone) return c;
    }
  }
  return NearestHelpContext(target);
}

void SetHelpFile(const QString& indexFile) { helpFile() = indexFile; }

QString HelpFile() {
  if (helpFile().isEmpty()) {
    helpFile() = PathToQString(
        TBrivvIni::FindHelpFile(PathFromQString(QCoreApplication::applicationDirPath())));
  }
  return helpFile();
}

THelpViewer* ShowHelpContents(QWidget* near) {
  THelpViewer* v = viewerNear(near);
  v->ShowContents();
  return v;
}

THelpViewer* ShowHelpKeywordSearch(QWidget* near, const QString& keyword) {
  THelpViewer* v = viewerNear(near);
  v->ShowKeywordSearch(keyword);
  return v;
}

THelpViewer* ShowHelpContext(QWidget* near, int context) {
  THelpViewer* v = viewerNear(near);
  v->ShowContext(context);
  return v;
}

THelpViewer* CurrentHelpViewer() { return viewer(); }

}  // namespace brivv
