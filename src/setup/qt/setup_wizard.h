#pragma once

#include <QDialog>
#include <QString>

#include "setup/installer.h"
#include "setup/payload.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace brivv::setup {

// The installation's pages in one 470 x 368 dialog with the theme picture along its left side:
// welcome, components and destination, copying, and the good or failed end. Cancel on any page
// or while copying ends the setup; what was copied is rolled back.
class TSetupWizard : public QDialog, private TSetupObserver {
  Q_OBJECT

 public:
  enum Page { kWelcome, kComponents, kCopying, kGood, kBad };
  enum class Outcome { kNone, kInstalled, kFailed, kAborted };

  TSetupWizard(const TPayload& payload, TSetupTargets targets, QWidget* parent = nullptr);

  Page CurrentPage() const;
  Outcome Result() const { return m_outcome; }
  const TSetupTargets& Targets() const { return m_targets; }
  void SetDestination(const QString& dir);
  bool LibrariesIncluded() const;
  void SetLibrariesIncluded(bool include);

  QPushButton* PreviousButton() const { return m_previous; }
  QPushButton* NextButton() const { return m_next; }
  QPushButton* CancelButton() const { return m_cancel; }

 public slots:
  void Next();
  void Previous();
  void CancelSetup();
  // Escape and the close button act as Cancel; while copying they ask the copy to stop.
  void reject() override;

 private:
  QWidget* MakeWelcomePage();
  QWidget* MakeComponentsPage();
  QWidget* MakeCopyingPage();
  QWidget* MakeEndPage(const QString& title, const QString& text, QLabel** detail);
  void ShowPage(Page page);
  void Browse();
  void UpdateComponents();
  void RunInstallation();

  // The installer's reports, while copying.
  void FileStarted(const std::string& path) override;
  void Progress(std::uint64_t fileDone, std::uint64_t fileSize, std::uint64_t totalDone,
                std::uint64_t total) override;
  bool CancelRequested() override;

  const TPayload& m_payload;
  TSetupTargets m_targets;
  QStackedWidget* m_pages;
  QPushButton* m_previous;
  QPushButton* m_next;
  QPushButton* m_cancel;
  QTreeWidget* m_groups = nullptr;
  QTreeWidgetItem* m_libraryGroup = nullptr;
  QLabel* m_description = nullptr;
  QLineEdit* m_destination = nullptr;
  QLabel* m_space = nullptr;
  QLabel* m_fileName = nullptr;
  QProgressBar* m_fileProgress = nullptr;
  QProgressBar* m_totalProgress = nullptr;
  QLabel* m_goodDetail = nullptr;
  QLabel* m_badDetail = nullptr;
  Outcome m_outcome = Outcome::kNone;
  bool m_copying = false;
  bool m_cancelRequested = false;
};

}  // namespace brivv::setup
