#include "lists/qt/search_dlg.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brivv {
namespace {

template <typename T>
T* named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

TSearchDlg::TSearchDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("SearchDlg"));
  setWindowTitle(QStringLiteral("Dialog"));

  Bevel1 = named(new QFrame(this), "Bevel1");
  Bevel1->setFrameShape(QFrame::StyledPanel);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Label1 = named(new QLabel(QStringLiteral("Text to &Find:"), Bevel1), "Label1");
  FindText = named(new QComboBox(Bevel1), "FindText");
  FindText->setEditable(true);
  // Texts join the list only through FormCloseQuery, never by Enter in the box.
  FindText->setInsertPolicy(QComboBox::NoInsert);
  FindText->setMinimumWidth(209);
  FindText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  Label1->setBuddy(FindText);

  GroupBox1 = named(new QGroupBox(QStringLiteral("Search:"), Bevel1), "GroupBox1");
  SearchCaptionListCB =
      named(new QCheckBox(QStringLiteral("&File List"), GroupBox1), "SearchCaptionListCB");
  SearchDescriptionCB =
      named(new QCheckBox(QStringLiteral("&Description"), GroupBox1), "SearchDescriptionCB");
  SearchURLListCB = named(new QCheckBox(QStringLiteral("&URL List"), GroupBox1), "SearchURLListCB");
  for (QCheckBox* b : {SearchCaptionListCB, SearchDescriptionCB, SearchURLListCB}) {
    b->setChecked(true);
  }
  auto* searchLayout = new QVBoxLayout(GroupBox1);
  searchLayout->addWidget(SearchCaptionListCB);
  searchLayout->addWidget(SearchDescriptionCB);
  searchLayout->addWidget(SearchURLListCB);

  GroupBox2 = named(new QGroupBox(QStringLiteral("Options:"), Bevel1), "GroupBox2");
  UnselectAllCB = named(new QCheckBox(QStringLiteral("&Unselect All Before Search"), GroupBox2),
                        "UnselectAllCB");
  auto* optionsLayout = new QVBoxLayout(GroupBox2);
  optionsLayout->addWidget(UnselectAllCB);

  auto* findRow = new QHBoxLayout;
  findRow->addWidget(Label1);
  findRow->addWidget(FindText, 1);
  auto* groups = new QHBoxLayout;
  groups->addWidget(GroupBox1, 0, Qt::AlignTop);
  groups->addWidget(GroupBox2, 1, Qt::AlignTop);
  auto* bevelLayout = new QVBoxLayout(Bevel1);
  bevelLayout->addLayout(findRow);
  bevelLayout->addLayout(groups);

  OKBtn = named(new QPushButton(QStringLiteral("OK"), this), "OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn");
  CancelBtn->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Bevel1);
  layout->addLayout(buttons);
  // A fixed dialog of at least the designed 313 x 195, larger when the font needs it.
  ensurePolished();
  setFixedSize(layout->sizeHint().expandedTo(QSize(313, 195)));

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  FindText->setFocus();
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
