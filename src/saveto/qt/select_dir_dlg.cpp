/*
 * Builds and runs a modal directory chooser out of three linked panes: a drive box, a directory
 * list, and a file list that only shows the open directory's files. The directory list holds the
 * chosen directory. SetDirectory, the drive box's DirectoryChosen and the list's own
 * DirectoryChanged all end with the file list and drive box following it. New Directory creates a
 * subdirectory through the caller's hooks and opens it, and ShowSelectDirDlg sets the start
 * directory before exec and reads the result back only on OK.
 */
#include "saveto/qt/select_dir_dlg.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "base/qt/help/help_context.h"
#include "base/qt/qt_text.h"
#include "base/qt/qt_window.h"
#include "saveto/file_ops.h"
#include "saveto/qt/save_to_widgets.h"

namespace brivv {

// Asks for a name, proposing "New Folder", and creates it under parent; an empty result means
// nothing was created: there is no AskText hook, the question was declined, or creation failed
// (reported through Message when that hook is set).
QString CreateNewDirectory(const TSaveToHooks& hooks, const QString& parent) {
  QString name = QStringLiteral("New Folder");
  if (!hooks.AskText ||
      !hooks.AskText(TSelectDirDlg::tr("New Directory"), TSelectDirDlg::tr("Directory"), name)) {
    return {};
  }
  const std::string path = JoinPath(PathFromQString(parent), PathFromQString(name));
  if (!CreateDirectoryAt(path).ok()) {
    if (hooks.Message) {
      hooks.Message(TMessageKind::Error,
                    TSelectDirDlg::tr("Unable to create Directory: %1").arg(PathToQString(path)),
                    TPaneButtons::Ok);
    }
    return {};
  }
  return PathToQString(path);
}

TSelectDirDlg::TSelectDirDlg(const TSaveToHooks& hooks, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_hooks(hooks) {
  setObjectName(QStringLiteral("SelectDirDlg"));
  SetHelpContext(this, hcSelectDirectory);
  setWindowTitle(tr("Select Directory"));
  auto* label1 = new QLabel(tr("&Drive:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  m_drives = new TDriveComboBox(this);
  m_drives->setObjectName(QStringLiteral("DriveComboBox1"));
  label1->setBuddy(m_drives);
  auto* label2 = new QLabel(tr("D&irectories:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  m_directories = new TDirectoryListBox(this);
  m_directories->setObjectName(QStringLiteral("DirectoryListBox1"));
  label2->setBuddy(m_directories);
  auto* label3 = new QLabel(tr("&Files:"), this);
  label3->setObjectName(QStringLiteral("Label3"));
  m_files = new TFileListBox(this);
  m_files->setObjectName(QStringLiteral("FileListBox1"));
  // The files are shown for orientation only, so none can be selected.
  m_files->setSelectionMode(QAbstractItemView::NoSelection);
  label3->setBuddy(m_files);
  auto* newDir = new QPushButton(tr("&New Directory"), this);
  newDir->setObjectName(QStringLiteral("Button1"));
  // OK is the only default button, so Enter accepts the dialog instead of pressing New Directory
  // or Cancel.
  newDir->setAutoDefault(false);
  m_ok = new QPushButton(tr("&OK"), this);
  m_ok->setObjectName(QStringLiteral("OkBtn"));
  m_ok->setDefault(true);
  auto* cancel = new QPushButton(tr("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  cancel->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(label1, 0, 0);
  grid->addWidget(m_drives, 1, 0);
  grid->addWidget(label2, 2, 0);
  grid->addWidget(m_directories, 3, 0);
  grid->addWidget(label3, 0, 1);
  // The file list spans rows 1 to 3 of the right column, level with the drive box, the label and
  // the directory list on the left; row 3 takes the spare height.
  grid->addWidget(m_files, 1, 1, 3, 1);
  grid->setRowStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(newDir);
  buttons->addStretch(1);
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);
  auto* top = new QVBoxLayout(this);
  top->addLayout(grid, 1);
  top->addLayout(buttons);
  setTabOrder(m_drives, m_directories);
  setTabOrder(m_directories, m_files);
  setTabOrder(m_files, newDir);
  setTabOrder(newDir, m_ok);
  setTabOrder(m_ok, cancel);
  // The lists' own size hints would ask for twice the width; the dialog is 321 x 208 and the
  // drive box fits itself to that.
  m_drives->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  m_drives->setMinimumContentsLength(8);
  resize(321, 208);

  connect(m_drives, &TDriveComboBox::DirectoryChosen, this,
          [this](const QString& d) { SetDirectory(d); });
  // A directory opened inside the list moves the file list and drive box along; SetDirectory is
  // not called again because the list already holds the directory.
  connect(m_directories, &TDirectoryListBox::DirectoryChanged, this, [this](const QString& d) {
    m_files->SetDirectory(d);
    m_drives->ShowDirectory(d);
  });
  connect(newDir, &QPushButton::clicked, this, &TSelectDirDlg::Button1Click);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectDirDlg::SetDirectory(const QString& directory) {
  // A directory the list refuses leaves all three panes unchanged; otherwise the other panes
  // follow the path the list now holds, not the argument.
  if (!m_directories->SetDirectory(directory)) return;
  m_files->SetDirectory(m_directories->Directory());
  m_drives->ShowDirectory(m_directories->Directory());
}

QString TSelectDirDlg::Directory() const { return m_directories->Directory(); }

void TSelectDirDlg::Button1Click() {
  const QString created = CreateNewDirectory(m_hooks, m_directories->Directory());
  if (created.isEmpty()) return;
  SetDirectory(created);
  // Focus moves to OK so that Enter accepts the directory just created.
  m_ok->setFocus();
}

TModalResult ShowSelectDirDlg(const TSaveToHooks& hooks, QWidget* owner, const QString& caption,
                              QString& directory) {
  // The unique_ptr deletes the dialog on every return even though owner is its Qt parent;
  // directory is written only when the dialog was accepted, so Cancel or closing leaves the
  // caller's value as it was.
  auto dlg = std::make_unique<TSelectDirDlg>(hooks, owner);
  if (!caption.isEmpty()) dlg->setWindowTitle(caption);
  dlg->SetDirectory(directory);
  CentreOnScreen(dlg.get());
  const int result = dlg->exec();
  if (result != QDialog::Accepted) return mrCancel;
  directory = dlg->Directory();
  return mrOk;
}

}  // namespace brivv
