/*
 * Provides the login dialog for a host and realm, and a function that runs it. ShowLoginDialog
 * creates the dialog, fills in the question and the current user name and password, centres it and
 * runs it modally. Only on OK does it write the edited texts back, each passed through
 * CutCredential to fit its capacity. On cancel the caller's strings are left as given. The
 * password field uses a proxy style that forces '*' as the mask, and the window stays on top.
 */
#include "app/authenticate_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "base/qt/help/help_context.h"
#include "base/qt/qt_text.h"
#include "base/qt/qt_window.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

// Shows a password as one "*" per character, whatever the desktop style's own mark is.
class TStarPasswordStyle : public QProxyStyle {
 public:
  // Answers only the password-character hint, with '*'. Every other hint goes to the wrapped
  // desktop style, so the field looks native otherwise.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

TAuthenticateDlg::TAuthenticateDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("AuthenticateDlg"));
  SetHelpContext(this, hcLogin);
  setWindowTitle(tr("Login"));
  auto* intro = new QLabel(tr("Enter Username and Password for:"), this);
  intro->setObjectName(QStringLiteral("Label1"));
  HostLabel = new QLabel(this);
  HostLabel->setObjectName(QStringLiteral("HostLabel"));
  RealmLabel = new QLabel(this);
  RealmLabel->setObjectName(QStringLiteral("RealmLabel"));
  // Plain text, so a realm or host name containing markup is shown literally instead of being
  // rendered.
  for (QLabel* l : {HostLabel, RealmLabel}) l->setTextFormat(Qt::PlainText);
  auto* userLabel = new QLabel(tr("&Username:"), this);
  UsernameEdit = new QLineEdit(this);
  UsernameEdit->setObjectName(QStringLiteral("UsernameEdit"));
  userLabel->setBuddy(UsernameEdit);
  auto* passLabel = new QLabel(tr("&Password:"), this);
  PasswordEdit = new QLineEdit(this);
  PasswordEdit->setObjectName(QStringLiteral("PasswordEdit"));
  // QWidget::setStyle does not take ownership of the style. Parenting it to the dialog deletes it
  // together with the dialog.
  auto* stars = new TStarPasswordStyle;
  stars->setParent(this);
  PasswordEdit->setStyle(stars);
  PasswordEdit->setEchoMode(QLineEdit::Password);
  passLabel->setBuddy(PasswordEdit);
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  // Cancel is not auto-default, so Enter in either field triggers OK.
  cancel->setAutoDefault(false);

  auto* fields = new QGridLayout;
  fields->addWidget(userLabel, 0, 0);
  fields->addWidget(UsernameEdit, 0, 1);
  fields->addWidget(passLabel, 1, 0);
  fields->addWidget(PasswordEdit, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(HostLabel);
  layout->addWidget(RealmLabel);
  layout->addLayout(fields);
  layout->addStretch(1);
  layout->addLayout(buttons);
  resize(246, 162);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Focus starts in the user name field.
  UsernameEdit->setFocus();
}

void TAuthenticateDlg::SetQuestion(const QString& realm, const QString& site) {
  RealmLabel->setText(tr("Realm: %1").arg(realm));
  HostLabel->setText(tr("Host: %1").arg(site));
}

// Counts a surrogate pair as one character and stops at limit characters. It also stops at the
// first character whose UTF-8 bytes would push the total past limit, so the result is always a
// prefix. Example with limit 3 on "aé€": 'a' (1 byte), then 'é' (2 bytes, total 3), then '€' would
// make 6, so the result is "aé".
std::string CutCredential(const QString& text, int limit) {
  std::string out;
  int characters = 0;
  for (qsizetype i = 0; i < text.size() && characters < limit; ++characters) {
    // A high surrogate followed by another unit is taken as a two-unit character. A high surrogate
    // at the very end is taken alone.
    const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    const std::string piece = text.mid(i, width).toStdString();
    if (out.size() + piece.size() > static_cast<std::size_t>(limit)) break;
    out += piece;
    i += width;
  }
  return out;
}

TModalResult ShowLoginDialog(QWidget* owner, const std::string& realm, const std::string& site,
                             std::string& userName, std::string& password) {
  // The unique_ptr deletes the dialog on return, on the cancel path as well as the OK path.
  auto dlg = std::make_unique<TAuthenticateDlg>(owner);
  dlg->SetQuestion(ToQString(realm), ToQString(site));
  dlg->UsernameEdit->setText(ToQString(userName));
  dlg->PasswordEdit->setText(ToQString(password));
  CentreOnScreen(dlg.get());
  // Cancel, Escape or the close box return mrCancel before anything is written back.
  if (dlg->exec() != QDialog::Accepted) return mrCancel;
  userName =
      CutCredential(dlg->UsernameEdit->text(), static_cast<int>(TRealmInfo::kUserNameCapacity));
  password =
      CutCredential(dlg->PasswordEdit->text(), static_cast<int>(TRealmInfo::kPasswordCapacity));
  return mrOk;
}

}  // namespace brivv
