#include "app/message_box.h"

#include <QMessageBox>

namespace brivv {

QString MessageTextForDisplay(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace('\r', '\n');
  return out;
}

TModalResult ShowMessageBox(QWidget* owner, TMessageKind kind, const QString& text,
                            TPaneButtons buttons) {
  QMessageBox::Icon icon = QMessageBox::Information;
  QString title = QStringLiteral("Information");
  switch (kind) {
    case TMessageKind::Information:
      break;
    case TMessageKind::Warning:
      icon = QMessageBox::Warning;
      title = QStringLiteral("Warning");
      break;
    case TMessageKind::Error:
      icon = QMessageBox::Critical;
      title = QStringLiteral("Error");
      break;
    case TMessageKind::Confirmation:
      icon = QMessageBox::Question;
      title = QStringLiteral("Confirm");
      break;
  }
  QMessageBox::StandardButtons set = QMessageBox::Ok;
  switch (buttons) {
    case TPaneButtons::Ok:
      set = QMessageBox::Ok;
      break;
    case TPaneButtons::OkCancel:
      set = QMessageBox::Ok | QMessageBox::Cancel;
      break;
    case TPaneButtons::YesNo:
      set = QMessageBox::Yes | QMessageBox::No;
      break;
    case TPaneButtons::Cancel:
      set = QMessageBox::Cancel;
      break;
  }
  QMessageBox box(icon, title, MessageTextForDisplay(text), set, owner);
  box.setObjectName(QStringLiteral("MessageBox"));
  switch (box.exec()) {
    case QMessageBox::Ok:
      return mrOk;
    case QMessageBox::Yes:
      return mrYes;
    case QMessageBox::No:
      return mrNo;
    default:
      return mrCancel;
  }
}

}  // namespace brivv
