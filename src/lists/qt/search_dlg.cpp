#include "lists/qt/search_dlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/qt/help/help_context.h"
#include "base/qt/qt_window.h"

namespace brivv {
namespace {

template <typename T>
T* named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

// A dialog border: a caption with the system menu and the close box, no minimise or maximise
// box, and a size the user cannot change.
TSearchDlg::TSearchDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("SearchDlg"));
  setWindowTitle(tr("Dialog"));
  SetHelpContext(this, hcSelectDialog);

  Bevel1 = named(new QFrame(this), "Bevel1");
  Bevel1->setFrameShape(QFrame::StyledPanel);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Label1 = named(new QLabel(tr("Text to &Find:"), Bevel1), "Label1");
  FindText = named(new QComboBox(Bevel1), "FindText");
  FindText->setEditable(true);
  // Texts join the list only through FormCloseQuery, never by Enter in the box.
  FindText->setInsertPolicy(QComboBox::NoInsert);
  // The earlier texts are offered in a list under the box; what the user typed stays as typed
  // until one is chosen from it.
  FindText->completer()->setCompletionMode(QCompleter::PopupCompletion);
  FindText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  FindText->setMinimumContentsLength(8);
  Label1->setBuddy(FindText);

  GroupBox1 = named(new QGroupBox(tr("Search:"), Bevel1), "GroupBox1");
  SearchCaptionListCB = named(new QCheckBox(tr("F&ile List"), GroupBox1), "SearchCaptionListCB");
  SearchDescriptionCB = named(new QCheckBox(tr("&Description"), GroupBox1), "SearchDescriptionCB");
  SearchURLListCB = named(new QCheckBox(tr("&URL List"), GroupBox1), "SearchURLListCB");
  for (QCheckBox* b : {SearchCaptionListCB, SearchDescriptionCB, SearchURLListCB}) {
    b->setChecked(true);
  }
  // The three boxes side by side and the options under them: the designed 313 x 195 holds the
  // captions at the desktop's font, which the design's two columns do not.
  auto* searchLayout = new QHBoxLayout(GroupBox1);
  searchLayout->setContentsMargins(6, 2, 6, 4);
  searchLayout->setSpacing(8);
  searchLayout->addWidget(SearchCaptionListCB);
  searchLayout->addWidget(SearchDescriptionCB);
  searchLayout->addWidget(SearchURLListCB);
  searchLayout->addStretch(1);

  GroupBox2 = named(new QGroupBox(tr("Options:"), Bevel1), "GroupBox2");
  // U is the URL List's letter.
  UnselectAllCB =
      named(new QCheckBox(tr("Unselect &All Before Search"), GroupBox2), "UnselectAllCB");
  auto* optionsLayout = new QVBoxLayout(GroupBox2);
  optionsLayout->setContentsMargins(6, 2, 6, 4);
  optionsLayout->addWidget(UnselectAllCB);

  auto* findRow = new QHBoxLayout;
  findRow->addWidget(Label1);
  findRow->addWidget(FindText, 1);
  auto* bevelLayout = new QVBoxLayout(Bevel1);
  bevelLayout->setContentsMargins(6, 6, 6, 6);
  bevelLayout->setSpacing(4);
  bevelLayout->addLayout(findRow);
  bevelLayout->addWidget(GroupBox1);
  bevelLayout->addWidget(GroupBox2);

  OKBtn = named(new QPushButton(tr("OK"), this), "OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = named(new QPushButton(tr("Cancel"), this), "CancelBtn");
  CancelBtn->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  layout->addWidget(Bevel1);
  layout->addLayout(buttons);
  // A dialog border: the designed client area of 313 x 195 (wider where a translation needs it),
  // which the user cannot change.
  FitDesignSize(this, QSize(313, 195));

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Enter while the list of earlier texts is open searches for the text in the box; the list
  // would otherwise take the key and only close.
  connect(FindText->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    if (FindText->completer()->popup()->isVisible()) OKBtn->click();
  });
  FindText->setFocus();
}

void TSearchDlg::SetListCaption(bool links) {
  // The same letter in both forms, so Alt+I always means this box.
  SearchCaptionListCB->setText(links ? tr("L&ink List") : tr("F&ile List"));
  FitDesignSize(this, QSize(313, 195));
}

void TSearchDlg::setVisible(bool visible) {
  if (visible) {
    // Centred on the screen, also when it was moved the last time; typing replaces the last
    // text and Enter searches for what was typed.
    CentreOnScreen(this);
    FindText->setFocus(Qt::OtherFocusReason);
    FindText->lineEdit()->selectAll();
  }
  QDialog::setVisible(visible);
}

void TSearchDlg::FormCloseQuery(int result) {
  if (result != QDialog::Accepted) return;
  const QString text = FindText->currentText();
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  for (int i = 0; i < FindText->count(); ++i) {
    const QString item = FindText->itemText(i);
    if (collator.compare(item, text) == 0 || item.compare(text, Qt::CaseInsensitive) == 0) return;
  }
  FindText->addItem(text);
  FindText->setCurrentIndex(FindText->count() - 1);
}

void TSearchDlg::done(int result) {
  FormCloseQuery(result);
  QDialog::done(result);
}

}  // namespace brivv
