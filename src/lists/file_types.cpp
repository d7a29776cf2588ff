/*
 * Sorts a file name into the user's list of file types. FileTypeOf takes the type from the end of
 * the name, and TypePosition looks that type up in the settings' ExtList. TestFileType and
 * ClassifyFile then combine that position's checked flag with whether the save-to directory
 * already holds the name. ClassifyFile also looks for the name's partial file.
 */
#include "lists/file_types.h"

#include "base/text.h"
#include "lists/entry_list.h"
#include "saveto/partial_file.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

// Position of name's type in ExtList, or -1; a name without a type has none.
int TypePosition(std::string_view name, const TBrivvIni& settings) {
  const std::string type = FileTypeOf(name);
  if (type.empty()) return -1;
  return settings.FindExtension(type);
}

}  // namespace

std::string FileTypeOf(std::string_view name) {
  // Looking for backslash and colon as well as the dot means a dot in a directory part gives no
  // type: for "a.b\c" the last of the three is the backslash, so the result is empty.
  const std::size_t dot = name.find_last_of(".\\:");
  if (dot == std::string_view::npos || name[dot] != '.') return {};
  return AsciiUpperCopy(name.substr(dot + 1));
}

bool TestFileType(const std::string& name, TTestMode mode, const TBrivvIni& settings,
                  const TSaveToDir& saveTo) {
  const int position = TypePosition(name, settings);
  if (position < 0) return false;
  const bool checked = settings.ExtensionChecked(position);
  switch (mode) {
    case tmChecked:
      return checked;
    case tmCheckedNew:
      return checked && !saveTo.HasFile(name);
    case tmUnchecked:
      return !checked;
  }
  // Reached only when mode holds a value outside the three enumerators.
  return false;
}

// One look-up of the type stands for the three tests in turn: checked and new, checked,
// unchecked.
TFileClass ClassifyFile(const std::string& name, const TBrivvIni& settings,
                        const TSaveToDir& saveTo) {
  TFileClass result;
  const int position = TypePosition(name, settings);
  if (position < 0) return result;
  result.IsListedType = true;
  if (!settings.ExtensionChecked(position)) {
    // With ShowSelectedFileTypesOnly on, State stays kNoFileState while IsListedType is true, so
    // RemarkFiles leaves the entry's state alone and AddTarget lists the name in neither list
    // unless it is an HTML page.
    if (!settings.ShowSelectedFileTypesOnly) result.State = fsUnchecked;
  } else if (!saveTo.HasFile(name)) {
    result.State = fsNew;
    result.EnablesGetNew = true;
    result.Partial = saveTo.HasFile(PartialNameFor(name));
  } else {
    result.State = fsPresent;
    result.EnablesGetAll = true;
  }
  return result;
}

}  // namespace brivv
