// Core records and status codes of the toolkit interface.
#pragma once

#include <cstddef>

typedef int ProError;

// Statuses the translator compares by name. Other failures are plain
// negative numbers chosen by the session.
enum : int {
    PRO_TK_NO_ERROR = 0,
    PRO_TK_GENERAL_ERROR = -1,
    PRO_TK_BAD_INPUTS = -2,
    PRO_TK_E_NOT_FOUND = -4,
    PRO_TK_CONTINUE = -7,
    PRO_TK_NOT_IMPLEMENTED = -9,
    PRO_TK_COMM_ERROR = -11,
};

// Texts cross the interface as zero-terminated UTF-16.
typedef char16_t ProWchar;

enum : int { PRO_NAME_SIZE = 32, PRO_PATH_SIZE = 260 };
typedef ProWchar ProName[PRO_NAME_SIZE];
typedef ProWchar ProPath[PRO_PATH_SIZE];

typedef int ProBoolean;
enum : int { PRO_B_FALSE = 0, PRO_B_TRUE = 1 };

// Model types as the session reports them.
typedef int ProMdlType;
enum : int { PRO_MDL_ASSEMBLY = 1, PRO_MDL_PART = 2, PRO_MDL_DRAWING = 4 };

// Opaque handle of a model in the session; compared by identity.
struct ProMdlObject;
typedef ProMdlObject* ProMdl;

// A model item: features, geometry, annotations and states share this layout.
struct ProModelitem {
    int type;
    int id;
    ProMdl owner;
};
