// The list views over the core lists: the table model, its notices, and the selection kept
// equal to the entries' Selected flags both ways.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "gui_test_support.h"
#include "lists/entry_list.h"
#include "lists/qt/entry_list_model.h"
#include "lists/qt/entry_list_view.h"
#include "lists/qt/list_icons.h"

using brivv::fsNew;
using brivv::fsPresent;
using brivv::fsUnchecked;
using brivv::TEntryList;
using brivv::TEntryListModel;
using brivv::TEntryListView;

namespace {

void fill(TEntryList& list, int n, const char* prefix = "f") {
  list.BeginUpdate();
  for (int i = 0; i < n; ++i) {
    const std::string name = prefix + std::to_string(i) + ".zip";
    list.FindOrAddEntry(name, "http://h/" + name, "d" + std::to_string(i), i % 3);
  }
  list.EndUpdate();
}

// The rows that the view's selection model holds as whole rows, sorted ascending so the result
// compares directly with flaggedRows.
std::vector<int> selectedRows(const TEntryListView& view) {
  std::vector<int> rows;
  for (const QModelIndex& i : view.selectionModel()->selectedRows()) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The list indexes whose Selected flag is set, in ascending order. This is the core side of each
// two-way selection check, and it relies on view row r showing list entry r.
std::vector<int> flaggedRows(const TEntryList& list) {
  std::vector<int> rows;
  for (std::size_t r = 0; r < list.Count(); ++r) {
    if (list[r].Selected) rows.push_back(static_cast<int>(r));
  }
  return rows;
}

}  // namespace

// Every slot builds its own list, model or view and shares nothing with the others, so the order
// of the tests does not matter.
class TstListModel : public QObject {
  Q_OBJECT

 private slots:
  // The tester checks the model's rules on every signal it sends, through one life of a list: a
  // first fill, a notice for a range of rows, a flag change, a second fill that adds rows (25 + 10
  // = 35), and a clear inside an update that ends at zero rows.
  void modelPassesTheTesterThroughAListsLife() {
    TEntryList list;
    TEntryListModel model(list, TEntryListModel::Kind::Files);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The model exists before the list has entries, so these 25 rows reach it only through the
    // list's update notice.
    fill(list, 25);
    QCOMPARE(model.rowCount(), 25);
    // State is written straight into the entry, and then NotifyRowsChanged announces rows 3 to 5
    // as changed, which makes the model send a dataChanged that the tester checks.
    list[3].State = fsNew;
    list.NotifyRowsChanged(3, 5);
    list.SetSelected(7, true);
    fill(list, 10, "g");
    QCOMPARE(model.rowCount(), 35);
    list.BeginUpdate();
    list.ClearEntries();
    list.EndUpdate();
    QCOMPARE(model.rowCount(), 0);
  }

  // Between BeginUpdate and EndUpdate the model keeps reporting the count from its last notice,
  // while the list itself may already hold more or fewer rows. Reading a row that the list no
  // longer has gives an invalid value instead of an entry. EndUpdate then sends exactly one
  // modelReset, after which the model reports the list's real count.
  void rowsAddedInsideAnUpdateAppearOnlyWithItsReset() {
    TEntryList list;
    fill(list, 4);
    // The model is built after fill, so it starts out knowing 4 rows.
    TEntryListModel model(list, TEntryListModel::Kind::Links);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    list.BeginUpdate();
    list.FindOrAddEntry("new.html", "http://h/new.html", "", 0);
    QCOMPARE(model.rowCount(), 4);  // the count last told, not the list's
    list.ClearEntries();
    QVERIFY(!model.data(model.index(3, 0), Qt::DisplayRole).isValid());  // row gone meanwhile
    list.EndUpdate();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
  }

  void columnsHeadersAndPictures_data() {
    QTest::addColumn<bool>("links");
    QTest::addColumn<QString>("first");
    QTest::newRow("link list") << true << "Link";
    QTest::newRow("file list") << false << "File";
  }
  // The same three entries are shown as a link list and as a file list. Only the first header and
  // the pictures differ between the two kinds. Every link row gets the single link picture
  // whatever its state. File rows get one picture per state, and the three states present,
  // unchecked and new give three different images.
  void columnsHeadersAndPictures() {
    QFETCH(bool, links);
    QFETCH(QString, first);
    TEntryList list;
    list.FindOrAddEntry("a.zip", "http://h/a.zip", "Alpha", fsPresent);
    list.FindOrAddEntry("b.zip", "http://h/b.zip", "", fsUnchecked);
    list.FindOrAddEntry("c.zip", "http://h/c.zip", "", fsNew);
    TEntryListView view(list, links ? TEntryListModel::Kind::Links : TEntryListModel::Kind::Files);
    TEntryListModel* m = view.ListModel();
    QCOMPARE(m->columnCount(), 3);
    QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), first);
    QCOMPARE(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Description"));
    QCOMPARE(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("URL"));
    // The view sets fixed starting widths: 120 for the name, 120 for the description and 600 for
    // the URL.
    QCOMPARE(view.columnWidth(0), 120);
    QCOMPARE(view.columnWidth(1), 120);
    QCOMPARE(view.columnWidth(2), 600);
    QCOMPARE(m->data(m->index(0, 0), Qt::DisplayRole).toString(), QString("a.zip"));
    QCOMPARE(m->data(m->index(0, 1), Qt::DisplayRole).toString(), QString("Alpha"));
    QCOMPARE(m->data(m->index(0, 2), Qt::DisplayRole).toString(), QString("http://h/a.zip"));
    const QImage p0 = m->data(m->index(0, 0), Qt::DecorationRole).value<QImage>();
    const QImage p1 = m->data(m->index(1, 0), Qt::DecorationRole).value<QImage>();
    const QImage p2 = m->data(m->index(2, 0), Qt::DecorationRole).value<QImage>();
    QCOMPARE(p0.size(), QSize(16, 16));
    if (links) {
      QCOMPARE(p0, brivv::LinkImage());
      QCOMPARE(p1, p0);
    } else {
      QCOMPARE(p0, brivv::FileStateImage(fsPresent));
      QCOMPARE(p2, brivv::FileStateImage(fsNew));
      QVERIFY(p0 != p1 && p1 != p2 && p0 != p2);
    }
    // Only column 0 carries a picture; the description and URL cells have no decoration.
    QVERIFY(!m->data(m->index(0, 1), Qt::DecorationRole).isValid());
    // A new file with a kept partial download has a picture of its own and says so.
    list.BeginUpdate();
    // Partial is set inside an update, together with a notice for row 2. In a file list the row
    // then gets the partial picture, which differs from all three state pictures, and a tooltip
    // naming the kept part file, c.zip.part. A link row keeps the link picture.
    list[2].Partial = true;
    list.NotifyRowsChanged(2, 2);
    list.EndUpdate();
    const QImage partial = m->data(m->index(2, 0), Qt::DecorationRole).value<QImage>();
    const QString tip = m->data(m->index(2, 0), Qt::ToolTipRole).toString();
    if (links) {
      QCOMPARE(partial, brivv::LinkImage());
    } else {
      QCOMPARE(partial, brivv::PartialFileImage());
      QVERIFY(partial != p0 && partial != p1 && partial != p2);
      QVERIFY2(tip.contains("c.zip.part"), qPrintable(tip));
    }
    // Sorting stays off, so view row r is always list entry r. The selection checks in this file
    // compare view rows with list indexes on that basis.
    QVERIFY(view.uniformRowHeights());
    QVERIFY(!view.isSortingEnabled());
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
  }

  // The names are stored as bytes. Text that is valid UTF-8 is shown decoded as UTF-8. The
  // description's single high byte is not valid UTF-8 and is shown as Latin-1. Both cases end in
  // the same accented letter on screen.
  void texts8BitAreShownAsUtf8OrLatin1() {
    TEntryList list;
    list.FindOrAddEntry("caf\xc3\xa9.zip", "http://h/1", "na\xefve", 0);  // UTF-8, Latin-1
    TEntryListModel model(list, TEntryListModel::Kind::Files);
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(),
             QString::fromUtf8("café.zip"));
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QString::fromUtf8("naïve"));
  }

  // This checks the direction from the core to the view. Outside an update, SetSelected and
  // DeselectAll show in the view at once. Inside an update they show with the EndUpdate notice.
  // After a reset the view's selection still equals the flags. The spy must stay at zero, because
  // none of these changes may be reported as the user's own.
  void coreSelectionShowsInTheView() {
    TEntryList list;
    fill(list, 10);
    TEntryListView view(list, TEntryListModel::Kind::Files);
    QSignalSpy user(&view, &TEntryListView::UserSelectionChanged);
    list.SetSelected(2, true);
    list.SetSelected(3, true);
    list.SetSelected(8, true);
    QCOMPARE(selectedRows(view), (std::vector<int>{2, 3, 8}));
    list.DeselectAll();
    QCOMPARE(selectedRows(view), std::vector<int>{});
    // Selected flags written inside an update (as Get New does) arrive with its notice.
    list.BeginUpdate();
    // Stepping r by 2 over 10 rows flags rows 0, 2, 4, 6 and 8.
    for (std::size_t r = 0; r < list.Count(); r += 2) list.SetSelected(r, true);
    list.EndUpdate();
    QCOMPARE(selectedRows(view), (std::vector<int>{0, 2, 4, 6, 8}));
    // A reset (re-sorted or refilled list) keeps showing the flags.
    fill(list, 3, "a");
    // After fill adds a0.zip to a2.zip (13 rows in all), the rows are compared with the flags as
    // they stand and not with fixed numbers, since the reset may put the entries in a different
    // order.
    QCOMPARE(selectedRows(view), flaggedRows(list));
    QCOMPARE(user.count(), 0);  // none of this was the user's doing
  }

  // This checks the direction from the view to the core, with real clicks on the centre of each
  // row's description cell. A plain click selects row 1, Ctrl adds row 4, and Shift extends from
  // the anchor at row 4 to row 6 while keeping row 1, which gives {1, 4, 5, 6}. A plain click on
  // row 0 then replaces everything. The signal count is checked only as a lower bound of one per
  // click.
  void userSelectionGoesIntoTheFlags() {
    TEntryList list;
    fill(list, 10);
    TEntryListView view(list, TEntryListModel::Kind::Links);
    view.resize(800, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy user(&view, &TEntryListView::UserSelectionChanged);
    const auto click = [&view](int row, Qt::KeyboardModifiers mods) {
      const QRect r = view.visualRect(view.ListModel()->index(row, 1));
      QTest::mouseClick(view.viewport(), Qt::LeftButton, mods, r.center());
    };
    click(1, Qt::NoModifier);
    click(4, Qt::ControlModifier);
    QCOMPARE(flaggedRows(list), (std::vector<int>{1, 4}));
    click(6, Qt::ShiftModifier);
    QCOMPARE(flaggedRows(list), (std::vector<int>{1, 4, 5, 6}));
    QCOMPARE(list.SelectedCount(), std::size_t{4});
    QVERIFY(user.count() >= 3);
    click(0, Qt::NoModifier);
    QCOMPARE(flaggedRows(list), std::vector<int>{0});
    QCOMPARE(selectedRows(view), std::vector<int>{0});
  }

  // This checks a large list: 100000 rows under the model tester. After scrollToBottom and a short
  // wait, the row at the top left of the viewport must lie beyond 99000. Flagging the last entry
  // must show as exactly that one selected row.
  void hundredThousandRows() {
    TEntryList list;
    fill(list, 100000);
    TEntryListView view(list, TEntryListModel::Kind::Files);
    QAbstractItemModelTester tester(view.ListModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.resize(800, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.ListModel()->rowCount(), 100000);
    view.scrollToBottom();
    QTest::qWait(10);
    QVERIFY(view.indexAt(QPoint(5, 5)).row() > 99000);
    list.SetSelected(99999, true);
    QCOMPARE(selectedRows(view), std::vector<int>{99999});
  }
};

// PrepareTestHome runs before the QApplication is built, and the test object is created after it,
// so every slot runs with both in place.
int main(int argc, char** argv) {
  brivv::test::PrepareTestHome();
  QApplication app(argc, argv);
  TstListModel t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_list_model.moc"
