#pragma once

#include <string>
#include <string_view>

namespace brivv {

class TBrivvIni;
class TSaveToDir;

// How TestFileType reads a file type of the user's list.
enum TTestMode : int {
  tmChecked = 0,     // the type is listed and checked
  tmCheckedNew = 1,  // ... and no file of that name is in the save-to directory
  tmUnchecked = 2,   // the type is listed and not checked
};

// State of ClassifyFile when the entry keeps whatever state it has (or is not listed).
inline constexpr int kNoFileState = -1;

// What a file name's type makes of its entry. EnablesGetNew / EnablesGetAll tell the caller
// to enable those command groups; disabling them is UpdateFileCommands' business.
struct TFileClass {
  bool IsListedType = false;
  int State = kNoFileState;  // fsNew, fsPresent, fsUnchecked or kNoFileState
  bool EnablesGetNew = false;
  bool EnablesGetAll = false;
  bool Partial = false;  // fsNew, and its partial file "NAME.part" is in the save-to directory
};

// The text behind the last "." of name in upper case (ASCII letters only), or empty when there
// is no "." or a backslash or colon stands behind it: "a.tar.gz" gives "GZ".
std::string FileTypeOf(std::string_view name);

// Whether the type of name passes mode against the settings' ExtList. A name without a type
// never passes, also when ExtList holds an empty type.
bool TestFileType(const std::string& name, TTestMode mode, const TBrivvIni& settings,
                  const TSaveToDir& saveTo);

// The state a file entry of this name gets: fsNew for a checked type not yet in the save-to
// directory, fsPresent for a checked type that is there, fsUnchecked (or none while
// ShowSelectedFileTypesOnly is on) for an unchecked type; an unlisted type is not a file.
TFileClass ClassifyFile(const std::string& name, const TBrivvIni& settings,
                        const TSaveToDir& saveTo);

}  // namespace brivv
