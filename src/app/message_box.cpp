#include "app/message_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>

namespace brivv {
namespace {

// A box closed from its frame or with Esc was not answered: it gives Cancel, also when its
// only button is OK (a plain message box would count that as OK).
class TMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool Dismissed = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      Dismissed = true;
      done(0);
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    Dismissed = true;
    QDialog::closeEvent(event);
  }
};

}  // namespace

QString MessageTextForDisplay(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace('\r', '\n');
  return out;
}

TModalResult ShowMessageBox(QWidget* owner, TMessageKind kind, const QString& text,
                            TPaneButtons buttons) {
  QMessageBox::Icon icon = QMessageBox::Information;
  QString title = QCoreApplication::translate("brivv::TMessageBox", "Information");
  switch (kind) {
    case TMessageKind::Information:
      break;
    case TMessageKind::Warning:
      icon = QMessageBox::Warning;
      title = QCoreApplication::translate("brivv::TMessageBox", "Warning");
      break;
    case TMessageKind::Error:
      icon = QMessageBox::Critical;
      title = QCoreApplication::translate("brivv::TMessageBox", "Error");
      break;
    case TMessageKind::Confirmation:
      icon = QMessageBox::Question;
      title = QCoreApplication::translate("brivv::TMessageBox", "Confirm");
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
  TMessageBox box(icon, title, MessageTextForDisplay(text), set, owner);
  box.setObjectName(QStringLiteral("MessageBox"));
  // Texts may come from a server (a reason phrase, headers): shown as they are, never as markup.
  box.setTextFormat(Qt::PlainText);
  // A short text makes a narrow box, whose frame would cut its caption: room for the caption.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int captionWidth = box.fontMetrics().horizontalAdvance(title) + 140;
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  const int pressed = box.exec();
  if (box.Dismissed) return mrCancel;
  switch (pressed) {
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
