#pragma once

#include <QString>

#include "base/modal_result.h"
#include "saveto/qt/save_to_hooks.h"

class QWidget;

namespace brivv {

// The program's texts break lines with a single CR; a message box wants "\n".
QString MessageTextForDisplay(const QString& text);

// A modal message box of one of the four kinds with the given buttons; returns the modal
// result of the button pressed (closing the box gives the escape button's result).
TModalResult ShowMessageBox(QWidget* owner, TMessageKind kind, const QString& text,
                            TPaneButtons buttons);

}  // namespace brivv
