#pragma once

// The answers of modal questions, shared by the engine's view and every dialog: a dialog needs
// them without depending on the engine.

namespace brivv {

// Modal results, numbered as the window toolkit numbers them.
enum TModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
};

enum class TMessageKind { Information, Warning, Error, Confirmation };
enum class TMessageButtons { Ok, OkCancel, YesNo };

}  // namespace brivv
