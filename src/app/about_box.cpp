/*
 * Builds the About dialog: a sunken panel holding the running dog, the product name with a small
 * top-aligned TM, version and notice, three credit groups (each an underlined heading, a bold
 * enlarged name and link labels), and an OK button that accepts. Each link label shows its caption
 * as a rich-text link and opens that same caption when clicked. LinkCaptions is the single list of
 * the four captions. The constructor takes them by index: 0 and 1 beside the first credit, 2 and 3
 * under the other two. A note on the help's language is added only when a translation is loaded,
 * and setVisible centres the dialog each time it is shown.
 */
#include "app/about_box.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/qt/dog_animation.h"
#include "base/qt/help/help_context.h"
#include "base/qt/qt_window.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

// The caption is HTML-escaped into both the href and the visible text, so characters such as & or
// < cannot break the markup. The click handler ignores the href it receives and opens the captured
// caption unescaped.
QLabel* linkLabel(const QString& caption, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setTextFormat(Qt::RichText);
  l->setText(
      QStringLiteral("<a href=\"%1\" style=\"color:#000080\">%1</a>").arg(caption.toHtmlEscaped()));
  l->setCursor(Qt::PointingHandCursor);
  l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  // Label6Click: the caption itself is what the desktop opens (a web or a mail address).
  QObject::connect(l, &QLabel::linkActivated, l,
                   [caption] { QDesktopServices::openUrl(QUrl(caption)); });
  return l;
}

// Starts from the label's own font and only adds the underline, so the heading keeps the dialog's
// family and size.
QLabel* heading(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setUnderline(true);
  l->setFont(f);
  return l;
}

// Bold at 1.25 times the label's point size: an 8 pt default becomes 10 pt.
QLabel* credit(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  l->setFont(f);
  return l;
}

}  // namespace

// The order is relied on: the constructor reads these by index 0 to 3 and names them Label6 to
// Label9.
QStringList TAboutBox::LinkCaptions() {
  return {QString::fromLatin1(TBrivvIni::kMakerHomePage),
          QStringLiteral("mailto:brivv@brivv.example.org"),
          QStringLiteral("https://icons.brivv.example.org/"),
          QStringLiteral("mailto:tester@brivv.example.org")};
}

// A dialog border: caption, system menu and close box, no minimise or maximise box, and the
// design's client area of 414 x 316, which the user cannot change.
TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  SetHelpContext(this, hcAbout);
  setWindowTitle(tr("About"));

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);

  auto* dog = new TDogAnimation(panel);
  dog->setObjectName(QStringLiteral("Animate1"));
  dog->setFixedSize(73, 65);
  dog->SetRunning(true);

  auto* product = new QLabel(QStringLiteral("Brivv!"), panel);
  product->setObjectName(QStringLiteral("ProductName"));
  // Pixel sizes keep the title at 40 pixels and the TM at 9, whatever the default font is. The TM
  // is aligned to the top so it sits like a superscript beside the name.
  QFont big(QStringLiteral("Arial"));
  big.setPixelSize(40);
  big.setBold(true);
  product->setFont(big);
  auto* tm = new QLabel(QStringLiteral("TM"), panel);
  QFont small = tm->font();
  small.setPixelSize(9);
  tm->setFont(small);
  tm->setAlignment(Qt::AlignTop);
  auto* version = new QLabel(tr("Version %1").arg(QStringLiteral("1.02")), panel);
  version->setObjectName(QStringLiteral("Version"));
  auto* notice = new QLabel(tr("Free software from the Brivv! makers."), panel);
  notice->setObjectName(QStringLiteral("Copyright"));

  const QStringList links = LinkCaptions();
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  grid->addWidget(heading(tr("Written by:"), panel), 0, 0);
  grid->addWidget(credit(tr("The Brivv! Team"), panel), 1, 0);
  auto* makerLinks = new QVBoxLayout;
  // The first two captions become Label6 and Label7. They are stacked in column 1 across rows 0
  // and 1, beside the first heading and credit.
  for (int i = 0; i < 2; ++i) {
    QLabel* l = linkLabel(links[i], panel);
    l->setObjectName(QStringLiteral("Label%1").arg(6 + i));
    makerLinks->addWidget(l);
  }
  grid->addLayout(makerLinks, 0, 1, 2, 1);
  grid->addWidget(heading(tr("Pictures by:"), panel), 2, 0);
  grid->addWidget(credit(QStringLiteral("Dana Drawright"), panel), 3, 0);
  QLabel* l8 = linkLabel(links[2], panel);
  l8->setObjectName(QStringLiteral("Label8"));
  // The picture and tester links span both grid columns, on their own rows under their credit.
  grid->addWidget(l8, 4, 0, 1, 2);
  grid->addWidget(heading(tr("Tested by:"), panel), 5, 0);
  grid->addWidget(credit(QStringLiteral("Terry Tryall"), panel), 6, 0);
  QLabel* l9 = linkLabel(links[3], panel);
  l9->setObjectName(QStringLiteral("Label9"));
  grid->addWidget(l9, 7, 0, 1, 2);

  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(product);
  titleRow->addWidget(tm);
  titleRow->addStretch(1);
  auto* titleColumn = new QVBoxLayout;
  titleColumn->addLayout(titleRow);
  titleColumn->addWidget(version);
  titleColumn->addWidget(notice);
  auto* top = new QHBoxLayout;
  top->addWidget(dog, 0, Qt::AlignTop);
  top->addLayout(titleColumn, 1);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(8, 6, 8, 6);
  panelLayout->setSpacing(2);
  panelLayout->addLayout(top);
  panelLayout->addSpacing(4);
  panelLayout->addLayout(grid);
  // A window shown in another language says that its help is English only. The program runs
  // translated exactly when its catalogue translates this line too.
  const char* const helpNote = QT_TR_NOOP("The help is in English.");
  // QT_TR_NOOP only marks the text for the catalogue. tr returns the source text when no
  // translation is loaded, so a difference means the dialog is showing in another language.
  if (const QString note = tr(helpNote); note != QLatin1String(helpNote)) {
    auto* help = new QLabel(note, panel);
    help->setObjectName(QStringLiteral("HelpLanguage"));
    help->setWordWrap(true);
    panelLayout->addSpacing(4);
    panelLayout->addWidget(help);
  }
  // The final stretch takes any spare height, so the panel's content stays packed at its top.
  panelLayout->addStretch(1);

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addWidget(panel, 1);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  FitDesignSize(this, QSize(414, 316));
}

void TAboutBox::setVisible(bool visible) {
  // Centring happens before the base class shows the window, so it appears already in place rather
  // than moving afterwards.
  if (visible) CentreOnScreen(this);
  QDialog::setVisible(visible);
}

}  // namespace brivv
