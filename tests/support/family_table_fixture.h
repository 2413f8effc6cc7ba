// The family-table fixtures (tests/fixtures/family_table): a generic bolt
// with seven instances, and a part without a family table.
#pragma once

#include <string>

inline const std::string kFamilyTableFixtures = std::string(FIXTURES_DIR) + "/family_table/";

// The records that UserSelectFamilyTableInstance writes for the instances of
// bolt.prt before it shows the dialog.
inline const std::string kBoltInstanceRecords =
    "scope\nUserSelectFamilyTableInstance\n"
    "1\n\tFamilyTable instance M6\n"
    "1\n\tFamilyTable instance M8\n"
    "1\n\tFamilyTable instance Long\n"
    "1\n\tFamilyTable instance LONG\n"
    "1\n\tFamilyTable instance \xC3\x84_Spezial\n"
    "1\n\tFamilyTable instance BROKEN\n"
    "1\n\tFamilyTable instance M6_WITH_A_NAME_OF_31_CHARACTERS\n";
