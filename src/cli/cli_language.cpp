/*
 * Leaves the choice of language and catalogues wholly to LoadTranslations.
 */
#include "cli/cli_language.h"

#include "base/qt/translations.h"

namespace brivv {

void UseUserLanguage() { LoadTranslations(); }

}  // namespace brivv
