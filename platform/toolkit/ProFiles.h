// Model file names and folder listings.
#pragma once

#include "ProArray.h"
#include "ProTypes.h"

// Splits a model file path ("folder/name.ext.version") into its parts. Each
// output may be null; the folder has no separator at its end. PRO_TK_BAD_INPUTS
// when the path names no file.
ProError ProFileMdlnameParse(const ProWchar* path, ProPath folder, ProPath name, ProName extension, int* version);

enum : int { PRO_FILE_LIST_MATCHING = 1 };

// Appends the paths (ProPath entries) of the files and of the subfolders of
// `folder` whose names match `filter` to the two expandable arrays the caller
// made. `*` and `?` are wild cards; letter case is ignored.
ProError ProFilesList(const ProWchar* folder, const ProWchar* filter, int listingOption, ProArray* files,
                      ProArray* folders);
