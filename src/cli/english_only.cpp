// brivv-cli built without Qt: no catalogues, every message in English.
#include "cli/cli_language.h"

namespace brivv {

void UseUserLanguage() {}

}  // namespace brivv
