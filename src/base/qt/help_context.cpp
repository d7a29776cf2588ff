/*
 * Stores a widget's help context as the dynamic property named by kHelpContextProperty, and finds
 * the context that applies by walking from the widget up through its parents until one has a
 * non-zero number.
 */
#include "base/qt/help_context.h"

#include <QVariant>
#include <QWidget>

namespace brivv {

void SetHelpContext(QWidget* widget, int context) {
  widget->setProperty(kHelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    bool ok = false;
    const int context = w->property(kHelpContextProperty).toInt(&ok);
    if (ok && context != 0) return context;
  }
  return 0;
}

}  // namespace brivv
