#pragma once

namespace brivv {

// Shows brivv-cli's messages in the user's language, where a catalogue has it (see
// base/qt/translations.h). Call once at start, before the first message.
void UseUserLanguage();

}  // namespace brivv
