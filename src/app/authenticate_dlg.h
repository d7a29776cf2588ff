#pragma once

#include <QDialog>
#include <string>

#include "base/modal_result.h"

class QLabel;
class QLineEdit;

namespace brivv {

// "Login": asks for the user name and password of a host and realm.
class TAuthenticateDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TAuthenticateDlg(QWidget* owner = nullptr);
  void SetQuestion(const QString& realm, const QString& site);

  QLabel* HostLabel;
  QLabel* RealmLabel;
  QLineEdit* UsernameEdit;
  QLineEdit* PasswordEdit;
};

// Cuts text to at most limit characters and, as the stored record holds bytes, to at most
// limit bytes of UTF-8, never inside a character.
std::string CutCredential(const QString& text, int limit);

// Shows the dialog modally; on OK the fields' texts (cut to 50 and 30) go into userName and
// password. Returns the modal result.
TModalResult ShowLoginDialog(QWidget* owner, const std::string& realm, const std::string& site,
                             std::string& userName, std::string& password);

}  // namespace brivv
