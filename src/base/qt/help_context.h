#pragma once

class QWidget;

namespace brivv {

// Help topics by context number. A control carries its number as the dynamic property
// "helpContext"; F1 shows the number of the focused control or of the nearest enclosing
// control that has one.
inline constexpr const char* kHelpContextProperty = "helpContext";

void SetHelpContext(QWidget* widget, int context);
// The context of widget or of its nearest ancestor that has one; 0 when none has.
int HelpContextOf(const QWidget* widget);

}  // namespace brivv
