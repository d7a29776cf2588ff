/*
 * Tests THistoryRing, a 100-entry ring of address-list positions with a movable current entry.
 * Entries walks it from Oldest through HistoryNext until it reaches Newest. The checks cover the
 * following: recording after Back drops the forward entries, recording the current entry changes
 * nothing, a full ring overwrites its oldest slot, and clearing resets the ring.
 */
#include <gtest/gtest.h>

#include <vector>

#include "settings/history_ring.h"

namespace brivv {
namespace {

// The entries from oldest to newest, as address-list positions.
std::vector<int> Entries(const THistoryRing& ring) {
  std::vector<int> out;
  // The walk stops only when it reaches Newest, so an empty ring has to be handled before any slot
  // is read.
  if (ring.Empty()) return out;
  for (int p = ring.Oldest();; p = THistoryRing::HistoryNext(p)) {
    out.push_back(ring.Slot(p));
    if (p == ring.Newest()) break;
  }
  return out;
}

TEST(HistoryRing, BackTwiceThenANewAddressDiscardsTheForwardEntries) {
  THistoryRing ring;
  EXPECT_FALSE(ring.CanGoBack());
  for (int position : {0, 1, 2}) ring.RecordHistory(position);  // A, B, C
  // HistoryStepBack returns the address-list position of the new current entry: 1 for B, then 0
  // for A.
  EXPECT_EQ(ring.HistoryStepBack(), 1);
  EXPECT_EQ(ring.HistoryStepBack(), 0);
  EXPECT_FALSE(ring.CanGoBack());
  EXPECT_TRUE(ring.CanGoForward());
  ring.RecordHistory(0);  // Go on A again: the current entry, nothing moves
  EXPECT_EQ(Entries(ring), (std::vector<int>{0, 1, 2}));
  ring.RecordHistory(3);  // D
  EXPECT_EQ(Entries(ring), (std::vector<int>{0, 3}));
  EXPECT_FALSE(ring.CanGoForward());
}

TEST(HistoryRing, GoOnTheCurrentEntryAfterBackKeepsForward) {
  THistoryRing ring;
  for (int position : {0, 1, 2}) ring.RecordHistory(position);
  ring.HistoryStepBack();
  ring.RecordHistory(1);
  EXPECT_TRUE(ring.CanGoForward());
  EXPECT_EQ(ring.HistoryStepForward(), 2);
}

TEST(HistoryRing, RevisitingAnEarlierAddressRecordsANewEntry) {
  THistoryRing ring;
  for (int position : {0, 1, 0}) ring.RecordHistory(position);
  EXPECT_EQ(Entries(ring), (std::vector<int>{0, 1, 0}));
}

TEST(HistoryRing, AFullRingDropsTheOldestAndBackReaches99Steps) {
  THistoryRing ring;
  // 101 records wrap the 101st into ring position 0 and overwrite the oldest, leaving 100 entries
  // with the oldest at ring position 1; that is why 99 steps reach it.
  for (int i = 0; i < 101; ++i) ring.RecordHistory(i % 2);
  EXPECT_EQ(Entries(ring).size(), 100u);
  EXPECT_EQ(ring.Current(), 0) << "the 101st entry wrapped to ring position 0";
  int steps = 0;
  while (ring.CanGoBack()) {
    ring.HistoryStepBack();
    ++steps;
  }
  EXPECT_EQ(steps, 99);
  EXPECT_EQ(ring.Current(), 1);
}

TEST(HistoryRing, ClearEmptiesItAndTheNextRecordStartsAtZero) {
  THistoryRing ring;
  for (int position : {4, 5}) ring.RecordHistory(position);
  ring.ClearHistory();
  EXPECT_TRUE(ring.Empty());
  EXPECT_FALSE(ring.CanGoForward());
  // On an empty ring, Back returns -1 instead of a position.
  EXPECT_EQ(ring.HistoryStepBack(), -1);
  ring.RecordHistory(7);
  EXPECT_EQ(ring.Current(), 0);
  EXPECT_EQ(Entries(ring), (std::vector<int>{7}));
}

}  // namespace
}  // namespace brivv
