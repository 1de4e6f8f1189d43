// Alt-E and Alt-I: the screen out to a file in one of the interchange formats, and a file
// in one onto the screen. Panels of the file dialogs' shape over rows 1-6, their messages
// on row 5; every way out puts the design and the editing cursor back as they were, or
// (after an import) shows the screen read with the cursor where it was.
#pragma once

#include <cstdint>
#include <string>

#include "core/editor.h"

namespace vorlay {

// Each returns the key that closed it: Esc from a field, the key that dismissed a message,
// or none when the export or import went through without a remark.
Key ExportScreenDialog(Editor& ed);
Key ImportScreenDialog(Editor& ed);

// The name Alt-E suggests: the screen file's name without its extension, "-", the screen
// number and ".ans" ("bbs.scr" screen 2: "bbs-2.ans"); "untitled-1.ans" with no file.
std::string SuggestedExportName(const std::string& fileName, std::int16_t n);

}  // namespace vorlay
